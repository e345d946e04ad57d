// The CLIPBOARD selection between our backend and another client.
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/backend/XcbHandles.h"
#include "platform/backend/tests/X11Fixture.h"

namespace {
class X11Clipboard : public X11Fixture {
protected:
  // Asks for the clipboard as `target` from the second client, pumping our backend until the
  // answer comes; none when the owner refused.
  std::optional<XClient::Property> Request(const char* target) {
    return client->ConvertSelection("CLIPBOARD", target, [this] { backend->WaitEvents(10); }, kEventTimeoutMs);
  }
};

TEST_F(X11Clipboard, TextWeSetIsReadableByAnotherClient) {
  const std::string text = "Grüße, 世界 ✓";
  backend->SetClipboardText(text);
  EXPECT_EQ(backend->ClipboardText(), text);

  auto received = Request("UTF8_STRING");
  ASSERT_TRUE(received);
  EXPECT_EQ(received->type, client->Atom("UTF8_STRING"));
  EXPECT_EQ(received->bytes, text);

  auto targets = Request("TARGETS");
  ASSERT_TRUE(targets);
  // TARGETS is a list of 4-byte atoms. They are copied out of the string because its bytes need
  // not be aligned for reading as atoms.
  ASSERT_EQ(targets->bytes.size() % 4, 0u);
  std::vector<xcb_atom_t> offered(targets->bytes.size() / 4);
  std::memcpy(offered.data(), targets->bytes.data(), targets->bytes.size());
  EXPECT_NE(std::find(offered.begin(), offered.end(), client->Atom("UTF8_STRING")), offered.end());

  EXPECT_FALSE(Request("image/png")) << "a format we do not offer is refused";
}

TEST_F(X11Clipboard, TextOfAnotherOwnerIsRead) {
  backend->SetClipboardText("ours");
  xcb_connection_t* c = client->Connection();
  const xcb_window_t owner = client->CreateWindow();
  const xcb_atom_t clipboard = client->Atom("CLIPBOARD"), utf8 = client->Atom("UTF8_STRING");
  xcb_set_selection_owner(c, owner, clipboard, XCB_CURRENT_TIME);
  // The server must have recorded the new owner before the backend asks, or the backend could
  // still find itself the owner and return its own text.
  client->Sync();

  // The other program answers from its own thread while our backend waits for the text.
  const std::string theirs = "from elsewhere: ½";
  // The thread borrows local variables by reference and uses the client's connection, so it is
  // joined before they go out of scope.
  std::thread answering([&] {
    pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
    while (true) {
      XcbPtr<xcb_generic_event_t> event(xcb_poll_for_event(c));
      // The xcb queue is looked at before the socket: the earlier Sync may already have read
      // events into it, and poll would not report those.
      if (!event) {
        if (poll(&readable, 1, kEventTimeoutMs) <= 0) return;  // never asked: the test fails
        continue;
      }
      if ((event->response_type & 0x7F) != XCB_SELECTION_REQUEST) continue;
      auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event.get());
      // The zeroed property stays None unless the target is UTF8_STRING, so other targets are
      // refused. The thread ends after one answer, so the text gets through only if that is the
      // first target asked for.
      xcb_selection_notify_event_t notify{};
      notify.response_type = XCB_SELECTION_NOTIFY;
      notify.requestor = request->requestor;
      notify.selection = request->selection;
      notify.target = request->target;
      notify.time = request->time;
      if (request->target == utf8) {
        // The data is written before the notification goes out, because the requestor reads the
        // property as soon as it is told.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, utf8,
                            8, static_cast<std::uint32_t>(theirs.size()), theirs.data());
        notify.property = request->property;
      }
      xcb_send_event(c, 0, request->requestor, 0, reinterpret_cast<const char*>(&notify));
      xcb_flush(c);
      return;
    }
  });
  auto text = backend->ClipboardText();
  answering.join();
  EXPECT_EQ(text, theirs);
}

TEST_F(X11Clipboard, TextTooLargeForOneTransferIsRefusedNotFatal) {
  // Just too long to fit one request beside the request's own header.
  const std::size_t limit = xcb_get_maximum_request_length(client->Connection()) * 4u;
  // The limit is given in 4-byte units. At 65535 units it is 262140 bytes, and a text of 262124
  // plus a ChangeProperty header of at least 24 bytes goes over it.
  const std::string huge(limit - 16, 'a');
  backend->SetClipboardText(huge);
  EXPECT_FALSE(Request("UTF8_STRING"));
  EXPECT_EQ(backend->ClipboardText()->size(), huge.size()) << "still ours, in full";
  // xcb shuts the connection down when a request exceeds the maximum length, so a working round
  // trip shows that none was sent.
  EXPECT_NO_THROW(backend->Sync());
}

TEST_F(X11Clipboard, EmptySelectionHasNoText) {
  // Holds only as long as no client owns CLIPBOARD when the test begins.
  EXPECT_EQ(backend->ClipboardText(), std::nullopt);
}
}  // namespace
