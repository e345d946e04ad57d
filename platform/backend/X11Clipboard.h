#pragma once
// The clipboard as the CLIPBOARD selection: we own it while our text is on it and hand the text
// to whoever asks; another owner's text is fetched into a property of our own window.

#include <xcb/xcb.h>

#include <optional>
#include <string>

class X11Clipboard {
public:
  // window: a window of ours that never shows, used as owner and as the place to receive text.
  X11Clipboard(xcb_connection_t* connection, xcb_window_t window);

  // Takes ownership of the selection with this text. time: the last server time seen.
  void SetText(const std::string& utf8, xcb_timestamp_t time);
  // Whether the server has our window as the selection's owner (a round trip).
  bool OwnedNow();
  const std::string& OwnText() const { return text_; }

  // Asks the owner for its text; the answer comes as a SelectionNotify for OnNotify.
  void RequestText(xcb_timestamp_t time);
  // Whether the requested text has arrived (or been refused).
  bool RequestDone() const { return !waiting_; }
  // The text of the last finished request; none when the owner had no text.
  std::optional<std::string> TakeReceived();

  // Selection events; each returns whether the event was the clipboard's.
  bool OnRequest(const xcb_selection_request_event_t& request);
  bool OnClear(const xcb_selection_clear_event_t& clear);
  bool OnNotify(const xcb_selection_notify_event_t& notify);

private:
  void Refuse(const xcb_selection_request_event_t& request);

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_atom_t clipboard_, utf8String_, targets_, incr_, transfer_;
  bool owned_ = false;
  std::string text_;
  bool waiting_ = false;
  std::optional<std::string> received_;
};
