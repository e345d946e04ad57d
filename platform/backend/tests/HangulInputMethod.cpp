#include "platform/backend/tests/HangulInputMethod.h"

#include <poll.h>
#include <unistd.h>
#include <xcb-imdkit/imdkit.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/backend/XcbHandles.h"
#include "platform/core/Utf8.h"

namespace {

constexpr std::uint32_t kReturnKeysym = 0xFF0D;

// A letter of the layout: a consonant with its places as initial and final, or a vowel.
struct Jamo {
  bool vowel = false;
  int initial = 0;  // consonants: index among the initials; vowels: among the medials
  int final = 0;    // consonants: index among the finals
  char32_t alone = 0;  // the letter shown by itself
};

const Jamo* JamoOf(std::uint32_t keysym) {
  static const std::map<std::uint32_t, Jamo> keys = {
      {'g', {false, 18, 27, U'ㅎ'}}, {'r', {false, 0, 1, U'ㄱ'}}, {'s', {false, 2, 4, U'ㄴ'}},
      {'d', {false, 11, 21, U'ㅇ'}}, {'k', {true, 0, 0, U'ㅏ'}},  {'j', {true, 4, 0, U'ㅓ'}},
      {'n', {true, 13, 0, U'ㅜ'}},
  };
  auto it = keys.find(keysym);
  return it == keys.end() ? nullptr : &it->second;
}

// The syllable being composed from its initial, medial and final letters.
class Syllable {
public:
  // Adds a letter; returns what it completes, to commit (empty when nothing is).
  std::string Add(const Jamo& j) {
    if (j.vowel) {
      if (initial_ && !medial_) {
        medial_ = &j;
        return {};
      }
      if (final_) {  // the final consonant begins the next syllable
        const Jamo* next = final_;
        final_ = nullptr;
        std::string done = Text();
        *this = {};
        initial_ = next;
        medial_ = &j;
        return done;
      }
      std::string done = Take();
      medial_ = &j;
      return done;
    }
    if (!initial_ && !medial_) {
      initial_ = &j;
      return {};
    }
    if (initial_ && medial_ && !final_) {
      final_ = &j;
      return {};
    }
    std::string done = Take();
    initial_ = &j;
    return done;
  }
  std::string Take() {
    std::string done = Text();
    *this = {};
    return done;
  }
  std::string Text() const {
    std::string out;
    if (initial_ && medial_)
      AppendUtf8(out, 0xAC00 + (initial_->initial * 21 + medial_->initial) * 28 + (final_ ? final_->final : 0));
    else if (initial_ || medial_)
      AppendUtf8(out, (initial_ ? initial_ : medial_)->alone);
    return out;
  }

private:
  const Jamo* initial_ = nullptr;
  const Jamo* medial_ = nullptr;
  const Jamo* final_ = nullptr;
};

}  // namespace

struct HangulInputMethod::Server {
  HangulInputMethod& owner;
  xcb_im_t* im = nullptr;
  std::map<xcb_keycode_t, std::uint32_t> keysyms;  // each key's unshifted keysym
  std::map<xcb_im_input_context_t*, Syllable> syllables;
  std::map<xcb_im_input_context_t*, std::string> shown;  // the pre-edit the program shows

  void ReadKeyboard(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    XcbPtr<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr));
    if (!reply) return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    for (int k = 0; k < count; ++k)
      keysyms[static_cast<xcb_keycode_t>(setup->min_keycode + k)] = syms[k * reply->keysyms_per_keycode];
  }

  void Show(xcb_im_input_context_t* ic, const std::string& preedit) {
    std::string& before = shown[ic];
    if (preedit == before) return;
    if (before.empty()) xcb_im_preedit_start_callback(im, ic);
    std::vector<std::uint32_t> feedback(CharacterCount(preedit), XCB_XIM_UNDERLINE);
    xcb_im_preedit_draw_fr_t frame{};
    frame.caret = static_cast<std::uint32_t>(feedback.size());
    frame.chg_first = 0;
    frame.chg_length = static_cast<std::uint32_t>(CharacterCount(before));
    frame.status = preedit.empty() ? 1u : 0u;
    frame.length_of_preedit_string = static_cast<std::uint16_t>(preedit.size());
    frame.preedit_string = reinterpret_cast<std::uint8_t*>(const_cast<char*>(preedit.data()));
    frame.feedback_array.size = static_cast<std::uint32_t>(feedback.size());
    frame.feedback_array.items = feedback.data();
    xcb_im_preedit_draw_callback(im, ic, &frame);
    if (preedit.empty()) xcb_im_preedit_done_callback(im, ic);
    before = preedit;
  }

  void Commit(xcb_im_input_context_t* ic, const std::string& text) {
    if (text.empty()) return;
    xcb_im_commit_string(im, ic, XCB_XIM_LOOKUP_CHARS, text.data(), static_cast<std::uint32_t>(text.size()), 0);
  }

  void OnKey(xcb_im_input_context_t* ic, xcb_key_press_event_t* event) {
    const bool press = (event->response_type & 0x7F) == XCB_KEY_PRESS;
    const std::uint32_t keysym = keysyms[event->detail];
    const Jamo* jamo = JamoOf(keysym);
    Syllable& syllable = syllables[ic];
    if (press) ++owner.keysSeen_;
    if (jamo) {
      if (press) {
        Commit(ic, syllable.Add(*jamo));
        Show(ic, syllable.Text());
      }
      return;
    }
    if (press) {
      Commit(ic, syllable.Take());
      Show(ic, {});
      if (keysym == kReturnKeysym) return;  // it only ended the syllable
    } else if (keysym == kReturnKeysym) {
      return;
    }
    xcb_im_forward_event(im, ic, event);
  }

  void Note(xcb_im_input_context_t* ic, const xcb_im_packet_header_fr_t* hdr) {
    if (hdr->major_opcode == XCB_XIM_CREATE_IC) ++owner.contextsMade_;
    if (hdr->major_opcode == XCB_XIM_SET_IC_FOCUS) owner.contextFocused_ = true;
    if (hdr->major_opcode == XCB_XIM_UNSET_IC_FOCUS) owner.contextFocused_ = false;
    if (xcb_im_input_context_get_preedit_attr_mask(ic) & XCB_XIM_XNSpotLocation_MASK) {
      const xcb_point_t spot = xcb_im_input_context_get_preedit_attr(ic)->spot_location;
      std::lock_guard lock(owner.mutex_);
      owner.spot_ = TPoint{spot.x, spot.y};
    }
  }

  static void Callback(xcb_im_t*, xcb_im_client_t*, xcb_im_input_context_t* ic,
                       const xcb_im_packet_header_fr_t* hdr, void*, void* arg, void* data) {
    Server& self = *static_cast<Server*>(data);
    if (!ic) return;
    if (hdr->major_opcode == XCB_XIM_DESTROY_IC) {
      self.syllables.erase(ic);
      self.shown.erase(ic);
      return;
    }
    self.Note(ic, hdr);
    if (hdr->major_opcode == XCB_XIM_FORWARD_EVENT) self.OnKey(ic, static_cast<xcb_key_press_event_t*>(arg));
  }
};

HangulInputMethod::HangulInputMethod(const std::string& display, const std::string& name) {
  int screenNumber = 0;
  c_ = xcb_connect(display.c_str(), &screenNumber);
  if (xcb_connection_has_error(c_) || pipe(stop_) != 0) return;
  auto roots = xcb_setup_roots_iterator(xcb_get_setup(c_));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&roots);
  xcb_screen_t* screen = roots.data;
  const xcb_window_t window = xcb_generate_id(c_);
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

  static std::uint32_t styles[] = {XCB_IM_PreeditCallbacks | XCB_IM_StatusNothing};
  static char utf8[] = "UTF8_STRING";
  static char* encodings[] = {utf8};
  static const xcb_im_styles_t styleList = {1, styles};
  static const xcb_im_encodings_t encodingList = {1, encodings};
  auto* server = new Server{*this, nullptr, {}, {}, {}};
  server->ReadKeyboard(c_);
  server->im = xcb_im_create(c_, screenNumber, window, name.c_str(), XCB_IM_ALL_LOCALES, &styleList, nullptr,
                             nullptr, &encodingList, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                             &Server::Callback, server);
  if (!server->im || !xcb_im_open_im(server->im)) {
    if (server->im) xcb_im_destroy(server->im);
    delete server;
    return;
  }
  xcb_flush(c_);
  running_ = true;
  thread_ = std::thread([this, server] {
    pollfd fds[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {stop_[0], POLLIN, 0}};
    while (!xcb_connection_has_error(c_)) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        xcb_im_filter_event(server->im, event);
        std::free(event);
      }
      xcb_flush(c_);
      if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) break;
    }
    xcb_im_close_im(server->im);
    xcb_im_destroy(server->im);
    delete server;
  });
}

HangulInputMethod::~HangulInputMethod() {
  if (thread_.joinable()) {
    const char stop = 1;
    (void)!write(stop_[1], &stop, 1);
    thread_.join();
  }
  for (int fd : stop_)
    if (fd >= 0) close(fd);
  if (c_) xcb_disconnect(c_);
}

std::optional<TPoint> HangulInputMethod::Spot() const {
  std::lock_guard lock(mutex_);
  return spot_;
}
