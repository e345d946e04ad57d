#pragma once
// The component palette of the designer's main window: an arrow button for selecting, and a
// notebook with one page per palette page in the order registered, holding a button for each
// class with its palette picture and the class name as hint. One button is down at a time: the
// arrow, or the class the next click on the form places.

#include <functional>
#include <vector>

#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/TabNotBk.h"

class TComponentPalette : public TCustomPanel {
public:
  explicit TComponentPalette(TComponent* owner);

  // The class whose button is down; null when the arrow is.
  const TClassInfo* Chosen() const { return chosen_; }
  void Choose(const TClassInfo* cls);

  TSpeedButton* Arrow() const { return arrow_; }
  TTabbedNotebook* Pages() const { return pages_; }
  // The button of the class, null when it is on no page.
  TSpeedButton* ButtonOf(const TClassInfo& cls) const;

  // Told when a button was clicked, with its class (null: the arrow).
  std::function<void(const TClassInfo*)> OnChoose;

private:
  struct TClassButton {
    const TClassInfo* cls;
    TSpeedButton* button;
  };
  // The pages and buttons of what is registered now.
  void Rebuild();
  void Clicked(TObject* sender);
  void ShowChosen();

  TSpeedButton* arrow_;
  TTabbedNotebook* pages_;
  std::vector<TClassButton> buttons_;
  const TClassInfo* chosen_ = nullptr;
};
