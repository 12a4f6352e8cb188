/*
 * Tests the decisions taken when the main window is asked to close, from the stored behaviour, the
 * tray menu, the page's answer and the shell commands. A recording window logs each request in
 * order, so the tests compare whole call lists and not just end states. The usual order is load,
 * then tray creation, then events; the fixture's helper does the first two and clears the log. The
 * settings file links one controller to the next, which is how a restart is simulated. The last
 * tests send the same operations through the dispatcher and as bridge messages.
 */
#include "shell/close_controller.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "api/dispatcher.h"
#include "shell/shell_commands.h"

namespace quillo::shell {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A distinct text keeps a missing file apart from an empty one in comparisons.
  if (!in) return "(missing)";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records what the controller asks of the window system, with the settings
// file's content at the moment of each call.
class RecordingWindow : public WindowActions {
 public:
  explicit RecordingWindow(fs::path file) : file_(std::move(file)) {}

  void showMainWindow() override { calls.push_back("show"); }
  void hideMainWindow() override { calls.push_back("hide"); }
  void quitProgram() override {
    calls.push_back("quit");
    // The call list cannot show when the file was written, so its content is captured here to
    // prove that saving came before quitting.
    fileAtQuit = contentsOf(file_);
  }
  bool sendCloseAsk(bool trayOffered) override {
    calls.push_back(trayOffered ? "close-ask" : "close-ask:no-tray");
    // The test sets whether the page can be asked; false makes the controller settle the close
    // without an answer.
    return closeAskDelivered;
  }
  void setTrayChecks(CloseBehavior current) override {
    calls.push_back("checks:" + std::string(closeBehaviorName(current)));
  }

  std::vector<std::string> calls;
  std::string fileAtQuit;
  bool closeAskDelivered = true;

 private:
  fs::path file_;
};

fs::path freshFolder() {
  std::string pattern = (fs::temp_directory_path() / "quillo-close-XXXXXX").string();
  return mkdtemp(pattern.data());
}

class CloseControllerTest : public ::testing::Test {
 protected:
  ~CloseControllerTest() override { fs::remove_all(folder_); }

  void store(const std::string& text) {
    fs::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }

  // The start-up sequence: read the file, then create the tray.
  CloseController& started() {
    // Creating the tray also sets its check marks, so the log is cleared last and each test sees
    // only the calls it causes.
    controller_.load();
    controller_.trayCreated();
    window_.calls.clear();
    return controller_;
  }

  // Members are initialised in declaration order: the file path needs the folder, the window needs
  // the path, and the controller needs both. Reordering them would use values before they exist.
  fs::path folder_ = freshFolder();
  fs::path file_ = folder_ / "com.quillo.app" / "close-behavior.json";
  RecordingWindow window_{file_};
  CloseController controller_{window_, file_};
};

using Calls = std::vector<std::string>;

TEST_F(CloseControllerTest, CloseRequestFollowsTheStoredBehaviour) {
  struct Case {
    std::string file;  // empty: no file
    bool closeAskDelivered;
    CloseDecision decision;
    Calls calls;
  };
  // With no tray state set, the tray counts as available. That is why an undelivered question
  // hides the window here and does not close it.
  const Case cases[] = {
      {"", true, CloseDecision::cancel, {"close-ask"}},
      {"", false, CloseDecision::cancel, {"close-ask", "hide"}},
      {"not json", true, CloseDecision::cancel, {"close-ask"}},
      {R"({"action":"Tray"})", true, CloseDecision::cancel, {"close-ask"}},
      {R"({"action":"tray"})", true, CloseDecision::cancel, {"hide"}},
      {R"({"action":"quit"})", true, CloseDecision::letClose, {}},
  };
  for (const Case& c : cases) {
    // Removes the previous row's file, so a row with empty text really starts without one.
    fs::remove_all(file_.parent_path());
    if (!c.file.empty()) store(c.file);
    // A new window and controller per row keep an earlier row's value and calls from leaking in,
    // since a failed load leaves the value in memory unchanged.
    RecordingWindow window(file_);
    window.closeAskDelivered = c.closeAskDelivered;
    CloseController controller(window, file_);
    controller.load();
    EXPECT_EQ(controller.onCloseRequest(), c.decision) << c.file;
    EXPECT_EQ(window.calls, c.calls) << c.file;
  }
}

TEST_F(CloseControllerTest, UnreadableFileLeavesTheValueInMemory) {
  started().setCloseBehavior(CloseBehavior::quit);
  // Apart from the bad byte this text says "tray", so a value of quit afterwards proves that
  // nothing was taken from it.
  store("{\"action\":\"tray\xff\"}");
  controller_.load();
  EXPECT_EQ(controller_.current(), CloseBehavior::quit);
  fs::remove(file_);
  controller_.load();
  EXPECT_EQ(controller_.current(), CloseBehavior::quit);
}

TEST_F(CloseControllerTest, MenuEntriesActAndKeepOneMarkChecked) {
  CloseController& controller = started();

  controller.onMenuEntry("close-tray");
  EXPECT_EQ(controller.current(), CloseBehavior::tray);
  EXPECT_EQ(contentsOf(file_), R"({"action":"tray"})");
  EXPECT_EQ(window_.calls, Calls{"checks:tray"});

  // The already checked entry: still the one mark, and the file is written again.
  fs::remove(file_);
  controller.onMenuEntry("close-tray");
  EXPECT_EQ(contentsOf(file_), R"({"action":"tray"})");
  EXPECT_EQ(window_.calls, (Calls{"checks:tray", "checks:tray"}));

  window_.calls.clear();
  controller.onMenuEntry("close-quit");
  controller.onMenuEntry("close-ask");
  controller.onMenuEntry("tray-show");
  controller.onMenuEntry("close-behavior");  // the submenu itself
  controller.onMenuEntry("something-else");
  controller.onTrayActivate();
  controller.onMenuEntry("tray-quit");
  // Seven events give five calls: the submenu and the unknown entry do nothing, and the two "show"
  // calls come from the tray-show entry and from activating the tray icon.
  EXPECT_EQ(window_.calls, (Calls{"checks:quit", "checks:ask", "show", "show", "quit"}));
  EXPECT_EQ(contentsOf(file_), R"({"action":"ask"})");

  // Quitting from the tray ignores the close behaviour.
  window_.calls.clear();
  controller.onMenuEntry("close-tray");
  controller.onMenuEntry("tray-quit");
  EXPECT_EQ(window_.calls, (Calls{"checks:tray", "quit"}));
}

TEST_F(CloseControllerTest, NoMarksBeforeTheTrayExists) {
  // The fixture's controller is used without its start-up helper, so no tray has been created; the
  // choice is saved all the same.
  controller_.setCloseBehavior(CloseBehavior::quit);
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_EQ(contentsOf(file_), R"({"action":"quit"})");
}

TEST_F(CloseControllerTest, WithoutASettingsFileTheValueLivesInMemory) {
  RecordingWindow window(file_);
  // Without a path, load and save have nothing to touch, yet menu choices still take effect for
  // this run.
  CloseController controller(window, std::nullopt);
  controller.load();
  controller.trayCreated();
  controller.onMenuEntry("close-tray");
  EXPECT_EQ(controller.current(), CloseBehavior::tray);
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(controller.onCloseRequest(), CloseDecision::cancel);
  EXPECT_EQ(window.calls, (Calls{"checks:tray", "hide"}));
}

TEST_F(CloseControllerTest, ResolveClose) {
  CloseController& controller = started();

  // Not remembered: the window hides, nothing is saved, the next close asks again.
  EXPECT_EQ(controller.resolveClose("tray", false), std::nullopt);
  EXPECT_EQ(window_.calls, Calls{"hide"});
  EXPECT_FALSE(fs::exists(file_));
  window_.calls.clear();
  EXPECT_EQ(controller.onCloseRequest(), CloseDecision::cancel);
  EXPECT_EQ(window_.calls, Calls{"close-ask"});

  // Unknown actions change nothing, even when asked to remember.
  window_.calls.clear();
  // "ask" is a valid stored behaviour but no answer to the question, so it is refused along with
  // wrong case and stray spaces.
  for (const char* action : {"exit", "Tray", "QUIT", "", "ask", " tray"}) {
    EXPECT_EQ(controller.resolveClose(action, true), std::string("action 必须是 tray 或 quit"))
        << action;
  }
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(controller.current(), CloseBehavior::ask);

  // Remembered: saved and marked before the program quits.
  EXPECT_EQ(controller.resolveClose("quit", true), std::nullopt);
  EXPECT_EQ(window_.calls, (Calls{"checks:quit", "quit"}));
  EXPECT_EQ(window_.fileAtQuit, R"({"action":"quit"})");
  EXPECT_EQ(controller.current(), CloseBehavior::quit);

  // The next start reads it and lets the close through.
  RecordingWindow next(file_);
  // A second controller on the same file shares no memory with the first, so its decision can come
  // only from what was saved.
  CloseController restarted(next, file_);
  restarted.load();
  EXPECT_EQ(restarted.onCloseRequest(), CloseDecision::letClose);
}

// Without a tray host the window is never hidden: a saved "tray" asks, the
// dialog is told to offer no tray, and a close the page cannot ask about
// closes the window.
TEST_F(CloseControllerTest, WithoutATrayTheWindowIsNeverHidden) {
  struct Case {
    std::string file;
    bool closeAskDelivered;
    CloseDecision decision;
    Calls calls;
  };
  // A saved "tray" falls back to asking, and an undelivered question lets the window close,
  // because hiding it would leave the user no way to bring it back. "quit" needs no tray and is
  // unaffected.
  const Case cases[] = {
      {R"({"action":"tray"})", true, CloseDecision::cancel, {"close-ask:no-tray"}},
      {R"({"action":"ask"})", true, CloseDecision::cancel, {"close-ask:no-tray"}},
      {R"({"action":"ask"})", false, CloseDecision::letClose, {"close-ask:no-tray"}},
      {R"({"action":"quit"})", true, CloseDecision::letClose, {}},
  };
  for (const Case& c : cases) {
    store(c.file);
    RecordingWindow window(file_);
    window.closeAskDelivered = c.closeAskDelivered;
    CloseController controller(window, file_);
    controller.load();
    controller.setTrayAvailable(false);
    EXPECT_EQ(controller.onCloseRequest(), c.decision) << c.file;
    EXPECT_EQ(window.calls, c.calls) << c.file;
  }

  store(R"({"action":"ask"})");
  CloseController& controller = started();
  controller.setTrayAvailable(false);
  // The tray answer is accepted without an error but neither hides the window nor gets remembered.
  // Once a tray is available again, the next close still asks.
  EXPECT_EQ(controller.resolveClose("tray", true), std::nullopt);
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_EQ(contentsOf(file_), R"({"action":"ask"})");
  controller.setTrayAvailable(true);
  EXPECT_EQ(controller.onCloseRequest(), CloseDecision::cancel);
  EXPECT_EQ(window_.calls, Calls{"close-ask"});
}

TEST_F(CloseControllerTest, ShellCommandsThroughTheDispatcher) {
  CloseController& controller = started();
  api::Dispatcher dispatcher;
  // The commands act on the fixture's controller, so their effects show up in its window log and
  // settings file.
  addShellCommands(dispatcher, controller);
  using Status = api::Outcome::Status;

  api::Outcome version = dispatcher.call("app_version", api::Json::object());
  ASSERT_EQ(version.status, Status::ok);
  EXPECT_EQ(version.value, (api::Json{{"version", QUILLO_VERSION}}));

  EXPECT_EQ(dispatcher.call("get_close_action", api::Json::object()).value,
            (api::Json{{"action", "ask"}}));

  // Missing or mistyped arguments are refused before anything happens.
  const api::Json refused[] = {
      api::Json::object(),
      {{"action", "quit"}},
      {{"remember", true}},
      {{"action", "quit"}, {"remember", "yes"}},
      {{"action", "quit"}, {"remember", 1}},
      {{"action", "quit"}, {"remember", nullptr}},
      {{"action", 1}, {"remember", true}},
      {{"action", nullptr}, {"remember", true}},
  };
  // The value types are strict: 1, "yes" and null are not accepted as a boolean, nor is a number
  // as an action.
  for (const api::Json& arguments : refused) {
    api::Outcome outcome = dispatcher.call("resolve_close", arguments);
    EXPECT_EQ(outcome.status, Status::badArguments) << arguments.dump();
    EXPECT_FALSE(outcome.error.empty());
  }
  EXPECT_TRUE(window_.calls.empty());

  api::Outcome unknown =
      dispatcher.call("resolve_close", api::Json{{"action", "exit"}, {"remember", true}});
  // The arguments are well typed here, so the refusal comes from the controller, and its message
  // reaches the caller unchanged.
  EXPECT_NE(unknown.status, Status::ok);
  EXPECT_EQ(unknown.error, "action 必须是 tray 或 quit");
  EXPECT_FALSE(fs::exists(file_));

  api::Outcome tray =
      dispatcher.call("resolve_close", api::Json{{"action", "tray"}, {"remember", true}});
  ASSERT_EQ(tray.status, Status::ok);
  EXPECT_EQ(tray.value, (api::Json{{"ok", true}}));
  // The mark is updated before the window hides, the same order as for a remembered quit.
  EXPECT_EQ(window_.calls, (Calls{"checks:tray", "hide"}));
  EXPECT_EQ(dispatcher.call("get_close_action", api::Json::object()).value,
            (api::Json{{"action", "tray"}}));
}

TEST_F(CloseControllerTest, BridgeMessagesGetOneReplyEach) {
  CloseController& controller = started();
  api::Dispatcher dispatcher = api::engineDispatcher();
  addShellCommands(dispatcher, controller);
  // Builds a valid call with an extra argument of nested arrays. With 10 levels, the message and
  // args objects bring the depth to 12, well under 64, and the unused keys x and y do not alter
  // the reply.
  const auto deep = [](std::size_t levels) {
    return R"({"name":"star_for","args":{"accuracy":1,"x":)" + std::string(levels, '[') +
           std::string(levels, ']') + R"(},"y":1})";
  };
  struct Case {
    std::string message;
    std::string reply;
  };
  // Leaving out "args" acts like passing none: app_version succeeds, while star_for reports its
  // missing argument. A message without a name is malformed, which is a different error from
  // invalid JSON.
  const Case cases[] = {
      {R"({"name":"star_for","args":{"accuracy":1}})", R"({"ok":true,"value":3})"},
      {R"({"name":"app_version"})", R"({"ok":true,"value":{"version":")" QUILLO_VERSION "\"}}"},
      {R"({"name":"star_for"})",
       R"({"ok":false,"error":"star_for: missing argument \"accuracy\""})"},
      {R"({"args":{}})", R"({"ok":false,"error":"malformed command message"})"},
      {"[", R"({"ok":false,"error":"command message is not valid JSON"})"},
      {deep(10), R"({"ok":true,"value":3})"},
      // A 100 KB message nested 50 000 deep would overflow the stack once built.
      {deep(50000), R"({"ok":false,"error":"command message nests deeper than 64 levels"})"},
  };
  for (const Case& c : cases) {
    // The reply is compared as exact text, and the message is cut to 60 characters so that a
    // failure on the deepest case does not print 100 KB.
    EXPECT_EQ(bridgeReply(dispatcher, c.message), c.reply) << c.message.substr(0, 60);
  }
}

}  // namespace
}  // namespace quillo::shell
