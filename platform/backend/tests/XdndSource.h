#pragma once
// Another program dragging onto one of our windows: the source's side of the XDND protocol
// (version 5), offering its data in one type (a text/uri-list of files, text) from its
// selection.

#include <xcb/xcb.h>

#include <optional>
#include <string>

#include "platform/core/Geometry.h"

class XdndSource {
public:
  XdndSource(const std::string& display, std::string data, std::string type = "text/uri-list");
  ~XdndSource();
  XdndSource(const XdndSource&) = delete;
  XdndSource& operator=(const XdndSource&) = delete;

  // Enters the target (when it is a new one) and moves over it to the screen point; the status
  // it answers comes in `accepted`.
  void DragOver(xcb_window_t target, TPoint screen);
  void Leave();
  void Drop();
  // Handles what has come: hands over the list when asked, notes the target's answers.
  void Serve();

  std::optional<bool> accepted;  // the last status: the target would take the drop there
  std::optional<bool> finished;  // the end: whether the target took it

private:
  void Send(const char* type, std::uint32_t d1, std::uint32_t d2, std::uint32_t d3, std::uint32_t d4);
  xcb_atom_t Atom(const char* name);

  xcb_connection_t* c_;
  xcb_window_t window_ = 0;
  xcb_window_t target_ = 0;
  std::string data_;
  std::string type_;
};
