/*
 * Runs modal dialogs, message boxes, menus and file dialogs from start to finish, and checks
 * window messages, window geometry and the life of the Qt application under them. A modal call
 * blocks until its window closes, so a test first tells the driver what to do once that window is
 * up, then makes the call, then checks the answer and what the driver saw. The fixture tests share
 * one driver, one log and one content view from their base class. The two application tests at the
 * end use no fixture, because they control when the application starts and ends.
 */
#include "Sandbox.h"
#include "ToolkitTest.h"

#include <zkoui/OS_FileDialog.h>
#include <zkoui/OS_Menu.h>
#include <zkoui/UI_ArchivedDialog.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_NodeManager.h>

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <thread>

namespace test {
namespace {

using namespace zkoui::dialogs;
using namespace zkoui::dialogs::messagebox;

// The ids here are what the tests look up, and the dialog names the layout as "Ask", without
// folder or extension.
constexpr zkocore::EmbeddedFile kFiles[] = {{"layouts/Ask.xml", R"(
    <UI_TransformSubView frame="0, 0, 300, 100">
        <UI_TextEdit_S id="Name" frame="10, 10, 200, 19"/>
        <UI_TextButton id="OK" frame="100, 70, 90, 22" text="OK"/>
        <UI_TextButton id="Cancel" frame="200, 70, 90, 22" text="Cancel"/>
    </UI_TransformSubView>)"}};
constexpr zkocore::ModuleInstance kModule(kFiles);

// Gives each test a fresh two-button dialog built from the embedded layout. The base class is
// constructed first, so mContent exists when mDialog takes its address.
class DialogTest : public ToolkitTest {
protected:
    // The member initialiser of mDialog has already run here, so both buttons can be found. The
    // first one passed answers 1 and the second 0.
    DialogTest()
    {
        mDialog->SetButtons(mDialog->GetNodeForID<UI_TextButton>("OK"), mDialog->GetNodeForID<UI_TextButton>("Cancel"));
    }

    // Registers the script before RunModal, which blocks until the dialog closes. The script
    // therefore has to end with something that closes the dialog. Capturing it by reference is
    // enough, as it is used before Run returns.
    int Run(const std::function<void()>& inScript)
    {
        mDriver.ExpectDialog([&](OS_Dialog&) { inScript(); });
        return mDialog->RunModal();
    }

    void Click(const char* inID) { mDriver.Click(*mDialog->GetNodeForID(inID)); }

    // Holds a counted reference, so a test can replace the dialog by assignment or let go of it
    // with reset().
    boost::intrusive_ptr<UI_Dialog> mDialog =
        new UI_ArchivedDialog(nullptr, utility::OS_ResourceManager(kModule), "Ask", u"Question", &mContent);
};

// Runs the same dialog object six times, so it also shows that a closed dialog can be run again.
// The last check makes sure that no modal state is left behind by those runs.
TEST_F(DialogTest, EveryWayOfClosingGivesItsResponse)
{
    EXPECT_EQ(Run([&] { Click("OK"); }), 1);
    EXPECT_EQ(Run([&] { Click("Cancel"); }), 0);
    EXPECT_EQ(Run([&] { mDriver.PressKey(kKey_Enter); }), 0) << "Cancel has the focus";
    EXPECT_EQ(Run([&] { mDriver.EnterText(*mDialog->GetNodeForID("Name"), u"typed"); }), 1);
    EXPECT_EQ(Run([&] { mDriver.PressKey(kKey_Escape); }), 0);
    EXPECT_EQ(Run([&] { mDriver.CloseWindow(*mDialog); }), 0);
    EXPECT_FALSE(UI_NodeManager::Get().IsInModalWindowState());
}

// The callback sees the response before the dialog really closes. Closing the window records 0 and
// answers true, so the dialog stays. The first OK records 1 and throws, so it stays again. The
// second OK records 1 and answers false, since there are now three entries, and RunModal returns
// 1.
TEST_F(DialogTest, ThePostCloseCallbackKeepsItOpenByAnsweringTrueOrThrowing)
{
    std::vector<int> responses;
    mDialog->SetPostCloseCallback([&](int inResponse) {
        responses.push_back(inResponse);
        if (responses.size() == 2)
            throw std::runtime_error("failed");
        return responses.size() == 1;
    });
    const int response = Run([&] {
        mDriver.CloseWindow(*mDialog);
        // The exception is reported in a message box, which must be expected before the click that
        // causes it, because an unexpected box fails the test.
        mDriver.ExpectMessageBox();
        Click("OK");
        Click("OK");
    });
    EXPECT_EQ(response, 1);
    EXPECT_THAT(responses, ElementsAre(0, 1, 1));
}

// Escape during an edit drops only what was typed since the last commit. The number keeps 7 and
// loses 9. The name keeps "a", loses "b", and then takes "c" while the edit goes on, which gives
// "ac".
TEST_F(DialogTest, KeysThatEndAnEditLeaveTheDialogOpen)
{
    auto& number = AddAt<UI_HotTextNumber>(*mDialog->GetContentView(), {10, 40, 60, 17});
    auto& name = Watch(*mDialog->GetNodeForID<UI_TextEdit>("Name"));
    Run([&] {
        mDriver.EnterText(number, u"7");
        mDriver.Click(number);
        mDriver.Type(u"9");
        mDriver.PressKey(kKey_Escape);
        mDriver.EnterText(name, u"a");
        mDriver.Type(u"b");
        mDriver.PressKey(kKey_Escape);
        mDriver.Type(u"c");
        // Takes away what the typing has logged so far, so the final comparison covers only what
        // Close itself causes.
        TakeLog();
        mDialog->Close(kResponse_OK);
    });
    EXPECT_EQ(number.GetValue(), 7);
    EXPECT_EQ(name.GetText(), u"ac");
    EXPECT_EQ(mLog, "f!") << "closing commits what was being typed";
}

// A click on the window behind must log nothing while the dialog is modal. The second half shows
// that a child does not keep its parent alive: after the reset it reports no parent instead of a
// stale pointer.
TEST_F(DialogTest, TheWindowBehindIsDeafAndIsTheParentWhileItLives)
{
    auto& behind = Watch(Add<UI_TextButton>({0, 0, 50, 20}));
    Run([&] {
        mDriver.Click(behind);
        Click("OK");
    });
    EXPECT_EQ(mLog, "");

    const auto child = MakeCounted<OS_Dialog>(nullptr, u"Child", PointF(100, 100), mDialog.get());
    EXPECT_EQ(child->UI_GetParentNode(), mDialog.get());
    EXPECT_EQ(child->GetContentView()->UI_GetRootNode(), child.get());
    mDialog.reset();
    EXPECT_EQ(child->UI_GetParentNode(), nullptr);
}

TEST_F(DialogTest, PostedMessagesArriveInOrderFromAnyThreadUnlessTheWindowGoes)
{
    // Logs each event it handles as "message:wParam ". The log belongs to the fixture, so it can
    // still be read after the window is gone.
    struct Receiver : OS_Window {
        explicit Receiver(std::string& outLog) : OS_Window(nullptr, u"", {}), log(outLog) {}
        bool UI_HandleOSEvent(const OSEvent& inEvent) override
        {
            log += std::to_string(inEvent.message) + ":" + std::to_string(inEvent.wParam) + " ";
            return true;
        }
        std::string& log;
    };
    auto window = MakeCounted<Receiver>(mLog);
    // Joining before the next post fixes the order of the two messages, so the expected log does
    // not depend on thread timing.
    std::thread([&] { window->PostMessageW(kOSMessage_User, 1); }).join();
    window->PostMessageW(kOSMessage_User, 2);
    // Posting only queues the message. Nothing arrives until Settle, even for a post from the
    // window's own thread.
    EXPECT_EQ(mLog, "");
    mDriver.Settle();
    window->PostMessageW(kOSMessage_User, 3);
    // The third message is still waiting when the window goes, so it must be dropped and not
    // delivered to a dead object.
    window.reset();
    mDriver.Settle();
    EXPECT_EQ(mLog, "1024:1 1024:2 ");
}

// The structure rectangle includes the window frame, while the minimum size and the content
// rectangle do not. The frame margins measured in the first run are used to work out the expected
// sizes in the later parts.
TEST_F(DialogTest, TheStructureRectangleIsTheFrameAndSurvivesARun)
{
    mDialog = new UI_Dialog(nullptr, u"Sized", {1200, 800});
    mDialog->UI_SetGlobalStructureRect({40, 50, 500, 300});
    QMargins frame;
    Run([&] {
        const QWidget& window = *mDialog->GetPlatformWindow(false);
        frame = window.windowHandle()->frameMargins();
        ASSERT_FALSE(frame.isNull()) << "the window system draws no frame to test with";
        EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 500, 300));
        EXPECT_EQ(mDialog->UI_GetGlobalStructureRect(), ScreenRect(40, 50, 500, 300));
        mDriver.PressKey(kKey_Escape);
    });
    EXPECT_EQ(mDialog->UI_GetGlobalStructureRect(), ScreenRect(40, 50, 500, 300));

    mDialog = new UI_Dialog(nullptr, u"Sized", {1200, 800});
    mDialog->UI_SetGlobalStructureRect({40, 50, 300, 200});
    mDialog->SetMinimumSize({320, 100});
    // No frame is counted before the window has been shown. The width of 300 is raised to the
    // minimum of 320, and the height of 200 already exceeds 100.
    EXPECT_EQ(mDialog->GetContentView()->UI_GetLocalRectF(), RectF(0, 0, 320, 200));
    Run([&] {
        // The height of 10 is raised to the minimum of 100 and the width of 400 stands. The outer
        // rectangle is then that size plus the frame margins, still at 40, 50.
        mDriver.ResizeWindow(*mDialog, 400, 10);
        mDriver.PressKey(kKey_Escape);
    });
    EXPECT_EQ(mDialog->UI_GetGlobalStructureRect(),
              ScreenRect(40, 50, 400 + frame.left() + frame.right(), 100 + frame.top() + frame.bottom()));
    EXPECT_EQ(mDialog->GetContentView()->UI_GetLocalRectF(), RectF(0, 0, 400, 100));

    // A frame too small for the minimum grows upwards from the bottom of the screen.
    const ScreenRect screen = GetScreenRects().front();
    mDialog = new UI_Dialog(nullptr, u"Sized", {1200, 800});
    mDialog->SetMinimumSize({320, 100});
    // The outer height of 100 has no room for both the frame and 100 of content. The window must
    // grow by the frame height, and its bottom edge stays at the bottom of the screen.
    mDialog->UI_SetGlobalStructureRect({screen.left + 40, screen.Bottom() - 100, 320, 100});
    Run([&] {
        const int frameHeight = 100 + frame.top() + frame.bottom();
        EXPECT_EQ(mDialog->UI_GetGlobalStructureRect(), ScreenRect(screen.left + 40, screen.Bottom() - frameHeight,
                                                                   320 + frame.left() + frame.right(), frameHeight));
        mDriver.PressKey(kKey_Escape);
    });
}

// The screen with the larger overlap wins: at left 900 and width 400, 100 lies on the first screen
// and 300 on the second, so left becomes 1000. A rectangle touching neither screen is centred on
// the first, as in (1000 - 400) / 2 = 300 and (800 - 300) / 2 = 250. One larger than its screen is
// cut to the screen's size.
TEST(ScreenTest, ARectangleIsBroughtWhollyOntoOneScreen)
{
    constexpr int kHuge = std::numeric_limits<int>::max();
    const std::pair<ScreenRect, ScreenRect> cases[] = {
        {{1200, 100, 400, 300}, {1200, 100, 400, 300}},    {{-200, 700, 400, 300}, {0, 500, 400, 300}},
        {{3000, 100, 400, 300}, {300, 250, 400, 300}},     {{100, -50, 400, 300}, {100, 0, 400, 300}},
        {{900, 100, 400, 300}, {1000, 100, 400, 300}},     {{500, 0, 1200, 900}, {1000, 0, 1000, 800}},
        {{kHuge, kHuge, kHuge, 300}, {0, 250, 1000, 300}},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(BringOntoScreen(stored, {{0, 0, 1000, 800}, {1000, 0, 1000, 800}}), expected) << stored.left;
}

TEST_F(DialogTest, AMessageBoxAnswersItsButton)
{
    // Each entry holds the buttons, the default button and the answer. In all but the first, the
    // answer differs from the default, so returning the default would be noticed.
    const std::tuple<int, int, int> cases[] = {
        {0x1, 0x1, 0x1}, {0x101, 0x1, 0x100}, {0xA, 0x8, 0x2}, {0x10A, 0x2, 0x8}};
    for (const auto& [buttons, defaultButton, answer] : cases) {
        // The driver fills in this record while the box is up, so it is taken by reference before
        // the call and read after it.
        const auto& seen = mDriver.ExpectMessageBox(answer);
        EXPECT_EQ(Messagebox(nullptr, u"Caption", u"Text", buttons, defaultButton, kIcon_Warning, &mContent), answer);
        EXPECT_EQ(std::tuple(seen.caption, seen.buttons, seen.defaultButton, seen.icon),
                  std::tuple(u"Caption", buttons, defaultButton, 2));
    }
}

TEST_F(DialogTest, AMessageBoxIsWideEnoughForItsCaption)
{
    // Measures in bold because a caption may be drawn that way, which makes the required width the
    // stricter one.
    QFont bold = mContent.UI_GetPlatformView()->font();
    bold.setBold(true);
    const auto roomFor = [&](const UTF16String& inCaption) {
        // The window manager puts an icon and a few buttons beside the caption.
        return QFontMetrics(bold).horizontalAdvance(QString::fromStdU16String(inCaption)) + 100;
    };
    const UTF16String caption = u"Preset Error";
    const auto& seen = mDriver.ExpectMessageBox();
    Messagebox(nullptr, caption, u"Unknown Error", kButton_OK, kButton_OK, kIcon_Error, &mContent);
    EXPECT_GE(seen.width, roomFor(caption));

    // A caption wider than the screen must not push the box beyond the available width.
    const UTF16String endless(2000, u'W');
    const auto& wide = mDriver.ExpectMessageBox();
    Messagebox(nullptr, endless, u"Text", kButton_OK, kButton_OK, kIcon_Error, &mContent);
    EXPECT_LE(wide.width, QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(DialogTest, AMessageBoxShowsTheWholeOfItsText)
{
    // A word longer than a line, and a text taller than the screen.
    const UTF16String cases[] = {u"Delete the preset \"" + UTF16String(99, u'W') + u"Z\"? This cannot be undone.",
                                 UTF16String(3000, u'W') + u'?'};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const UTF16String& text : cases) {
        const auto& seen = mDriver.ExpectMessageBox();
        Messagebox(nullptr, u"Delete Preset", text, kButton_OK | kButton_Cancel, kButton_OK, kIcon_Warning, &mContent);
        EXPECT_TRUE(seen.wholeTextShown) << text.size();
        EXPECT_EQ(seen.text, text);
        EXPECT_LE(seen.width, screen.width());
        EXPECT_LE(seen.height, screen.height());
    }
}

TEST_F(DialogTest, TheDriverFailsTheTestOnAnUnexpectedBoxWhichAnswersAsForEscape)
{
    int response = 0;
    // The macro passes only if the statement raises a nonfatal failure whose message contains
    // "Surprise". It also lets the statement assign to a local variable, so the answer can be
    // checked afterwards.
    EXPECT_NONFATAL_FAILURE(response = Messagebox(nullptr, u"Caption", u"Surprise", 0xA, 0x2, 0, nullptr), "Surprise");
    EXPECT_EQ(response, kButton_No);
}

// Item 0 is a valid choice, so leaving the menu without choosing must answer nullopt and not 0.
// The ampersand has to show as typed instead of marking a shortcut, and the separator is listed as
// an item with empty text.
TEST_F(DialogTest, AMenuShowsItsStatesAndAnswersTheChoice)
{
    const auto menu = MakeCounted<OS_Menu>();
    menu->AppendItem(0, u"This & That");
    menu->AppendSeparator();
    menu->AppendItem(81, u"Off");
    menu->SetItemChecked(0, true);
    menu->SetItemEnabled(81, false);

    const auto& seen = mDriver.ExpectMenu(u"This & That");
    EXPECT_EQ(menu->RunContextMenu(&mContent, {10, 10}), 0);
    EXPECT_THAT(seen.items,
                ElementsAre(testing::FieldsAre(u"This & That", true, true), testing::FieldsAre(u"", false, true),
                            testing::FieldsAre(u"Off", false, false)));
    mDriver.ExpectMenu(u"");
    EXPECT_EQ(menu->RunContextMenu(&mContent, {10, 10}), std::nullopt);
}

TEST_F(DialogTest, SaveAsAddsTheExtensionAndAsksBeforeOverwriting)
{
    const UTF16String existing = WriteSandboxFile("clips/old.mp4", "data");
    // The index 1 selects the second filter, whose extension turns "new" into "new.mp4". A pattern
    // is added to a filter's name only where the name doesn't already show it, so "Audio" gains
    // "(*.wav)" and the video name stays as it is.
    OS_FileSaveAsDialog dialog(&mContent, {{u"Audio", u"*.wav", u"wav"}, {u"Video Files(*.mp4)", u"mp4", u"mp4"}}, 1,
                               u"clip.mp4", 6);
    dialog.SetDefaultDirectory(SandboxPath("clips"));

    const auto& seen = mDriver.ExpectFileDialog(u"new");
    EXPECT_EQ(dialog.RunModal(), 1);
    EXPECT_EQ(dialog.GetPath(), SandboxPath("clips/new.mp4"));
    EXPECT_EQ(seen.fileName, u"clip.mp4");
    EXPECT_THAT(seen.filters, ElementsAre(u"Audio (*.wav)", u"Video Files(*.mp4)"));

    // Typing "old" leads to the existing old.mp4, so a question follows the file dialog. Answering
    // No returns 0 and also clears the path left by the previous run.
    for (const auto& [answer, path] : {std::pair(kButton_No, UTF16String()), std::pair(kButton_Yes, existing)}) {
        mDriver.ExpectFileDialog(u"old");
        mDriver.ExpectMessageBox(answer);
        EXPECT_EQ(dialog.RunModal(), path.empty() ? 0 : 1);
        EXPECT_EQ(dialog.GetPath(), path);
    }
}

TEST_F(DialogTest, FilesAndFoldersAreChosen)
{
    // Writing this file also provides the "cues" folder that is chosen further down.
    const UTF16String file = WriteSandboxFile("cues/a.xml", "");
    OS_FileOpenDialog open(&mContent, {{u"Cues", u"xml", u"xml"}}, 0, 4);
    mDriver.ExpectFileDialog(file);
    EXPECT_EQ(open.RunModal(), 1);
    EXPECT_EQ(open.GetPath(), file);

    OS_FolderDialog folder(nullptr);
    mDriver.ExpectFileDialog(SandboxPath("cues"));
    EXPECT_EQ(folder.RunModal(), 1);
    EXPECT_EQ(folder.GetPath(), SandboxPath("cues"));
}

// The supplier, and later the dialog alone, keeps the toolkit running. Once the dialog goes, the
// application must be gone too, and the second pass shows that it can start again.
TEST(ApplicationTest, TheToolkitRunsWhileSomethingHoldsItAndCanStartAgain)
{
    // Declared outside the loop so that the font outlives the application, which shows that a font
    // does not keep the toolkit running.
    drawing::FontP font;
    for (int run = 0; run < 2; ++run) {
        auto supplier = drawing::NewOSSupplier();
        font = MakeUIFont(supplier.get());
        auto dialog = MakeCounted<OS_Dialog>(supplier.get(), u"Shot", PointF(120, 80));
        supplier.reset();

        // Must be set before RunModal, which returns only after this callback has closed the
        // dialog.
        Application().WhenNextDialogIsUp([](OS_Dialog& ioDialog) {
            EXPECT_TRUE(ioDialog.SaveAsPNG(SandboxPath("shot.png")));
            ioDialog.Close(kResponse_OK);
        });
        EXPECT_EQ(dialog->RunModal(), 1);
        dialog.reset();
        EXPECT_EQ(QApplication::instance(), nullptr);
        EXPECT_EQ(QImage(QString::fromStdU16String(SandboxPath("shot.png"))).size(), QSize(120, 80));
    }
}

TEST(ApplicationTest, AHostsOwnApplicationKeepsItsLook)
{
    // QApplication keeps references to the argument count and array, so these are declared before
    // it and outlive it.
    int count = 1;
    char name[] = "host";
    char* arguments[] = {name, nullptr};
    const QApplication host(count, arguments);
    const QPalette palette = QApplication::palette();
    const QStyle* style = QApplication::style();
    {
        UIDriver driver;
        UI_SubView& content = driver.OpenWindow();
        auto& edit = AddAt<UI_TextEdit>(content, {0, 0, 100, 20});
        EXPECT_TRUE(IsNear(driver.GetPixel(content, {200, 200}), GetColor(kColor_Window)));
        EXPECT_TRUE(IsNear(driver.GetPixel(edit, {50, 10}), GetColor(kColor_Field)));
    }
    EXPECT_EQ(QApplication::palette(), palette);
    EXPECT_EQ(QApplication::style(), style);
}

} // namespace
} // namespace test
