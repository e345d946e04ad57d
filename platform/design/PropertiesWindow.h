#pragma once
// The properties window: a tool window showing the designer's selection. At the top a combo box
// names the selected component and chooses another of the form; under it the Properties and
// Events pages each hold a property grid. Every change made in it goes through the designer's
// BeforeChange and Changed, so that it can be undone and the designer shows it.
//
// SetDesigner chains onto the designer's OnSelectionChanged and OnModified (calling whatever
// was there before, so set those first), so that the window follows the selection by itself.
// SetDesigner(nullptr), another designer and the window's destruction put them back: detach
// before the designer goes.

#include "platform/design/Designer.h"
#include "platform/design/PropertyGrid.h"
#include "platform/vcl/forms/Forms.h"

class TComboBox;
class TTabbedNotebook;

class TPropertiesWindow : public TForm {
public:
  explicit TPropertiesWindow(TComponent* owner);
  ~TPropertiesWindow() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Null: shows nothing.
  void SetDesigner(TDesigner* designer);
  TDesigner* Designer() const { return designer_; }
  // Reads the designer's selection and the values again.
  void Refresh();

  TComboBox& ComponentCombo() const { return *combo_; }
  TTabbedNotebook& Pages() const { return *pages_; }
  TPropertyGrid& PropertiesGrid() const { return *properties_; }
  TPropertyGrid& EventsGrid() const { return *events_; }

protected:
  void Resize() override;

private:
  void ComboChosen();
  void Detach();
  void Layout();

  TDesigner* designer_ = nullptr;
  std::function<void()> designerSelectionChanged_;  // the designer's own, chained onto
  std::function<void()> designerModified_;
  TComboBox* combo_ = nullptr;
  TTabbedNotebook* pages_ = nullptr;
  TPropertyGrid* properties_ = nullptr;
  TPropertyGrid* events_ = nullptr;
  std::vector<TComponent*> listed_;  // the combo's entries
  std::vector<TComponent*> shown_;   // the selection the grids show
};
