/*
 * Tests the metadata panel from the user's side: a packet goes into the export dialog, the panel
 * is opened from its menu, Qt widgets are operated, and the packet that comes out is examined. Two
 * toolkits take part, since the dialog is driven through mDriver while the panel is a QWidget
 * handled with QTest. What is to happen in the panel is passed as a script before the click that
 * opens it. Results are read back with TXMPMeta or, as an independent check, with ExifTool.
 */
#include "DialogFixture.h"
#include "Packets.h"
#include "Sandbox.h"
#include "TabbedSettingsView.h"

#include <GRV/GRV.h>
#include <zkoui/UI_NodeManager.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

using namespace test;
using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::StartsWith;

namespace {

using PanelScript = std::function<void(QWidget&)>;

struct Panel : DialogFixture {
    // Passes the bytes with their size, so a packet needs no terminating zero and may even contain
    // one.
    void SetPacket(const std::string& inPacket)
    {
        mDialog->SetMetadataPacket(reinterpret_cast<const std::uint8_t*>(inPacket.data()), inPacket.size());
    }

    // Returns a copy, which stays valid when the dialog replaces its packet.
    std::string Packet() const
    {
        return {reinterpret_cast<const char*>(mDialog->GetMetadataPacket()), mDialog->GetMetadataPacketSize()};
    }

    /// The caller says next what it expects to open.
    void ExpectCommand() { mDriver.ExpectMenu(u"Metafold..."); }

    void ClickPanelMenu()
    {
        mDriver.Click(UIDriver::FindByID(UIDriver::Find<VNTUI::TabbedSettingsView>(Window()), "PanelMenu"));
    }

    // The menu choice and the script have to be in place before the click, because the click leads
    // straight into both. A script ends by pressing a button that closes the panel. When this
    // returns, the packet can be compared.
    void OpenPanel(const PanelScript& inScript)
    {
        ExpectCommand();
        mDriver.ExpectPlatformDialog(inScript);
        ClickPanelMenu();
    }

    /// Brings the field's page to the front.
    static QWidget& Field(QWidget& inPanel, const QString& inLabel)
    {
        // Fields are found by their accessible name, which equals the label with its colon. The
        // parent of a field has to be a page of the tab widget, or it would not come to the front.
        for (QWidget* widget : inPanel.findChildren<QWidget*>()) {
            if (widget->accessibleName() == inLabel) {
                inPanel.findChild<QTabWidget*>()->setCurrentWidget(widget->parentWidget());
                return *widget;
            }
        }
        throw std::runtime_error("no field " + inLabel.toStdString());
    }

    // Works through the keyboard as a user would, so the field's own handling of keys and input
    // takes part. An empty text just clears the field.
    static void Replace(QWidget& inPanel, const QString& inLabel, const QString& inText)
    {
        QWidget& field = Field(inPanel, inLabel);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_Delete);
        for (const QChar character : inText) {
            if (character == u'\n') {
                QTest::keyClick(&field, Qt::Key_Return);
            } else if (character == u'\t') {
                // Tab moves the focus on, so a tab only comes into a field pasted.
                QGuiApplication::clipboard()->setText(character);
                QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(&field, character);
            }
        }
    }

    // Does nothing if no button has this text, so a wrong name shows only in what the test checks
    // afterwards.
    static void Press(QWidget& inPanel, const QString& inButton)
    {
        for (QPushButton* button : inPanel.findChildren<QPushButton*>()) {
            if (button->text() == inButton)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }
};

// Runs the tool inside the sandbox, so file names in the arguments can be relative. The arguments
// go through the shell, and callers quote what it would otherwise interpret. Error output is
// captured too, and each call overwrites the output of the last. A failing exit code is recorded
// as a test failure, but the output is still returned.
std::string ExifTool(const std::string& inArguments)
{
    const std::string folder = zkocore::utility::UTF16to8(SandboxPath());
    EXPECT_EQ(std::system(("cd '" + folder + "' && exiftool " + inArguments + " >exiftool.out 2>&1").c_str()), 0);
    return FileContent(SandboxPath("exiftool.out"));
}

// Gives one line per XMP tag, with plain numbers and whole structures. The toolkit tag is left out
// because it names the writer of the file, which differs between the input and the result.
std::vector<std::string> TagsIn(const std::string& inFile)
{
    std::istringstream listing(ExifTool("-S -n -struct -XMP:all --XMPToolkit " + inFile));
    std::vector<std::string> tags;
    for (std::string line; std::getline(listing, line);)
        tags.push_back(line);
    return tags;
}

} // namespace

TEST_F(Panel, AnIndependentReaderFindsTheEditAndEverythingElse)
{
    ExifTool("-o in.xmp -XMP-dc:Title=Old -XMP-dc:Title-de='Alter Titel' -XMP-dc:Creator=Ann -XMP-dc:Creator='李 明' "
             "-XMP-dc:Subject=gone -XMP-xmp:Rating=4 -XMP-dc:Description='a <b> & c' -XMP-xmpDM:Scene=12 "
             "-XMP-iptcCore:CreatorContactInfo='{CiAdrCity=Oslo,CiEmailWork=a@example.org}' "
             "-XMP-xmpMM:History='[{Action=created},{Action=saved,Changed=/metadata}]'");
    Start(u"AVI");
    SetPacket(FileContent(SandboxPath("in.xmp")));
    RunAdvanced([&] {
        OpenPanel([](QWidget& ioPanel) {
            Replace(ioPanel, "Title:", "New");
            Replace(ioPanel, "Keywords:", "sea, calm\n\n sky");
            Press(ioPanel, "OK");
        });
        ClickOK();
    });
    WriteSandboxFile("out.xmp", Packet());

    std::vector<std::string> expected = TagsIn("in.xmp");
    // The sum of 2 makes sure that both old values were really in the input. Otherwise the
    // comparison below could pass without the edit having replaced anything.
    ASSERT_EQ(std::erase(expected, "Title: Old") + std::erase(expected, "Subject: [gone]"), 2U);
    // Each line typed under Keywords becomes one item: the empty line is dropped, the blank before
    // "sky" is trimmed, and the comma in "sea, calm" stays part of its item. ExifTool writes that
    // comma as "|," to tell it from the one between items. The other tags describe the export and
    // come from the host's settings.
    expected.insert(expected.end(),
                    {"Title: New", "Subject: [sea|, calm,sky]", "VideoFrameSize: {H=720,Unit=pixel,W=1280}",
                     "VideoFrameRate: 25.000000", "VideoFieldOrder: Progressive", "VideoPixelAspectRatio: 1",
                     "AudioSampleRate: 48000", "AudioSampleType: 16Int", "AudioChannelType: Stereo"});
    EXPECT_THAT(TagsIn("out.xmp"), testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(ExifTool("-S -validate -warning -error -a out.xmp"), "Validate: OK\n");
}

TEST_F(Panel, OnlyAConfirmedChangeRewritesThePacket)
{
    // The value contains a carriage return and a line feed, a pair that a text field may hand back
    // as a single line feed. That difference alone must not count as an edit.
    const std::string packet = PacketWith("<dc:rights><rdf:Alt><rdf:li>a&#xD;\nb</rdf:li></rdf:Alt></dc:rights>");
    const PanelScript scripts[] = {
        [](QWidget& ioPanel) { Press(ioPanel, "OK"); },
        [](QWidget& ioPanel) {
            Replace(ioPanel, "Title:", "Dropped");
            Press(ioPanel, "Cancel");
        },
        [](QWidget& ioPanel) {
            // A change that is taken back leaves the field as it was at the start, so OK has
            // nothing to write. The packet has to stay the same byte for byte, without even the
            // properties of the export.
            Replace(ioPanel, "Title:", "Taken back");
            Replace(ioPanel, "Title:", "");
            Press(ioPanel, "OK");
        },
    };
    Start(u"AVI");
    SetPacket(packet);
    RunAdvanced([&] {
        for (const PanelScript& script : scripts) {
            OpenPanel(script);
            EXPECT_EQ(Packet(), packet);
        }
    });
}

TEST_F(Panel, AMediumThatIsNotExportedLosesItsProperties)
{
    Start(u"Waveform Audio");
    // PacketWith declares no prefix for this namespace, so the element brings it as its default.
    // When read, the property still appears under xmpDM.
    SetPacket(PacketWith(std::string("<videoFrameRate xmlns='") + kXMP_NS_DM + "'>25</videoFrameRate>"));
    RunAdvanced([&] {
        OpenPanel([](QWidget& ioPanel) {
            Replace(ioPanel, "Sample Rate:", "8000");
            auto* list = ioPanel.findChild<QTreeWidget*>();
            // The list is a page of its own. It already shows the rate just typed, before OK is
            // pressed.
            ioPanel.findChild<QTabWidget*>()->setCurrentWidget(list);
            EXPECT_EQ(list->topLevelItemCount(), 3);
            EXPECT_EQ(list->findItems("8000", Qt::MatchExactly, 1).size(), 1);
            Press(ioPanel, "OK");
        });
        EXPECT_THAT(ValuesOf(Packet()), Not(Contains(Key(StartsWith("xmpDM:video")))));
        EXPECT_EQ(ValuesOf(Packet())["xmpDM:audioSampleRate"], "8000");
    });
}

TEST_F(Panel, AnExporterThatCannotDescribeItsOutputLeavesNoStaleProperties)
{
    Start(u"AVI");
    mHost->describesOutput = false;
    SetPacket(PacketWith(std::string("<audioSampleRate xmlns='") + kXMP_NS_DM + "'>8000</audioSampleRate>"));
    RunAdvanced([&] {
        OpenPanel([](QWidget& ioPanel) {
            // Some edit is needed, since OK without a change leaves the packet alone and the old
            // sample rate would stay.
            Replace(ioPanel, "Title:", "New");
            Press(ioPanel, "OK");
        });
        EXPECT_THAT(ValuesOf(Packet()), Not(Contains(Key(StartsWith("xmpDM:")))));
    });
}

TEST_F(Panel, AnAspectWithoutADenominatorLeavesTheOneThatWasThere)
{
    Start(u"AVI");
    // A ratio with a denominator of 0 has no value that could be written. The old 10/11 stays,
    // while the frame size is still filled in from the host, as the width of 1280 shows.
    mHost->outputPixelAspect = STQ::PixelAspectRatio(4, 0);
    SetPacket(
        PacketWith(std::string("<videoPixelAspectRatio xmlns='") + kXMP_NS_DM + "'>10/11</videoPixelAspectRatio>"));
    RunAdvanced([&] {
        OpenPanel([](QWidget& ioPanel) {
            EXPECT_EQ(dynamic_cast<QLineEdit&>(Field(ioPanel, "Pixel Aspect Ratio:")).text(), "10/11");
            Replace(ioPanel, "Title:", "New");
            Press(ioPanel, "OK");
        });
        const Values values = ValuesOf(Packet());
        EXPECT_EQ(values.at("xmpDM:videoPixelAspectRatio"), "10/11");
        EXPECT_EQ(values.at("xmpDM:videoFrameSize/stDim:w"), "1280");
    });
}

TEST_F(Panel, AValueThatIsIncompleteOrCannotBeReadKeepsThePanelOpenOnWhatWasTyped)
{
    // One round: what is typed first, the message it causes, the correction, and the value then
    // expected under the property's path.
    struct Case {
        QString field;
        QString typed;
        QString problem;
        QString corrected;
        std::string property;
        std::string stored;
    };
    // Input that more typing could complete, such as "4/" or "29.", is called incomplete; input
    // that no addition can repair, such as "29,9,7", cannot be read. A frame rate takes a comma or
    // a point and is stored with a point, so "29,97" becomes "29.97". Whole numbers take neither,
    // so "1.920" is not read as 1920.
    const Case cases[] = {
        {"Pixel Aspect Ratio:", "4/", "this value is incomplete.", "4/3", "xmpDM:videoPixelAspectRatio", "4/3"},
        {"Frame Rate:", "29.", "this value is incomplete.", "29,97", "xmpDM:videoFrameRate", "29.97"},
        {"Frame Rate:", "29,9,7", "this value cannot be read.", "23.976", "xmpDM:videoFrameRate", "23.976"},
        {"Frame Width:", "1.920", "this value cannot be read.", "1920", "xmpDM:videoFrameSize/stDim:w", "1920"},
        {"Frame Height:", "1080p", "this value cannot be read.", "1080", "xmpDM:videoFrameSize/stDim:h", "1080"},
        {"Sample Rate:", "44,1", "this value cannot be read.", "44100", "xmpDM:audioSampleRate", "44100"},
        // Blanks around a number are ignored; blanks within one are not.
        {"Frame Height:", " 5 76 ", "this value cannot be read.", " 576 ", "xmpDM:videoFrameSize/stDim:h", "576"},
        {"Frame Rate:", "\t29, ", "this value is incomplete.", "29,97 \t", "xmpDM:videoFrameRate", "29.97"},
    };
    Start(u"AVI");
    RunAdvanced([&] {
        for (const Case& test : cases) {
            OpenPanel([&](QWidget& ioPanel) {
                Replace(ioPanel, test.field, test.typed);
                Press(ioPanel, "OK");
                EXPECT_TRUE(ioPanel.isVisible()) << test.typed.toStdString();
                auto& field = dynamic_cast<QLineEdit&>(Field(ioPanel, test.field));
                // The refused text has to stay exactly as typed, blanks included, with the focus
                // in the field so that the user can go on from there.
                EXPECT_EQ(field.text(), test.typed);
                EXPECT_TRUE(field.hasFocus());
                QStringList shown;
                for (const QLabel* label : ioPanel.findChildren<QLabel*>())
                    shown.append(label->text());
                // The message repeats the label, for example "Frame Rate: this value is
                // incomplete."
                EXPECT_THAT(shown, Contains(test.field + u' ' + test.problem));
                Replace(ioPanel, test.field, test.corrected);
                Press(ioPanel, "OK");
            });
            EXPECT_EQ(ValuesOf(Packet())[test.property], test.stored) << test.typed.toStdString();
        }
    });
}

TEST_F(Panel, ACorruptPacketEndsInAMessageBoxAndChangesNothing)
{
    std::vector<std::pair<std::string, std::string>> cases{{"<broken", "not well-formed"}};
    // The message has to name the property in quotes, so that the user can find it in the packet.
    for (const std::string& name : kNamesNoElementCanHave)
        cases.emplace_back(PacketWithAttribute(name), '"' + name + '"');
    Start(u"AVI");
    RunAdvanced([&] {
        for (const auto& [packet, problem] : cases) {
            SetPacket(packet);
            ExpectCommand();
            // A reference, because the box is filled in only when the message appears, during the
            // click below. A copy taken here would stay empty.
            const SeenMessageBox& box = mDriver.ExpectMessageBox();
            ClickPanelMenu();
            EXPECT_THAT(zkocore::utility::UTF16to8(box.text), HasSubstr(problem)) << packet;
            EXPECT_EQ(Packet(), packet);
        }
        // Switching the format afterwards shows that the dialog still responds after the failures.
        PickFormat(u"H.264");
        EXPECT_TRUE(Shows(u"H.264"));
    });
    EXPECT_FALSE(zkoui::ui::UI_NodeManager::Get().IsInModalWindowState());
}

TEST_F(Panel, ANameThatTheReaderTakesOpensThePanelAndStays)
{
    // Neither U+3007 nor U+3021 is a letter or a digit of today's Unicode, but XML names can have them.
    Start(u"AVI");
    SetPacket(Rdf("<rdf:Description t:〇='1'/><rdf:Description><t:a〡>2</t:a〡></rdf:Description>"));
    RunAdvanced([&] {
        OpenPanel([](QWidget& ioPanel) {
            // The edit forces the packet to be written anew, so both names have to pass the writer
            // as well as the reader.
            Replace(ioPanel, "Title:", "New");
            Press(ioPanel, "OK");
        });
        const Values values = ValuesOf(Packet());
        EXPECT_EQ(values.at("t:〇"), "1");
        EXPECT_EQ(values.at("t:a〡"), "2");
    });
}

TEST_F(Panel, WithoutItsBindingTheCommandDoesNothingAndALaterWindowStartsAfresh)
{
    const GRV::Core core = GRV::RegisterClient(nullptr, nullptr, 1);
    // Without the error suite the binding cannot start. Only the menu is expected below, so the
    // command has to end without opening the panel.
    GRV::FindCoreProc<GRV::UnregisterInterfaceProc>(core, "GRVUnregisterInterface")(GRV::kErrorSuite);
    Start(u"AVI");
    RunAdvanced([&] {
        ExpectCommand();
        ClickPanelMenu();
    });
    // No client remains, so the failed start gave back its registration.
    EXPECT_EQ(GRV::UnregisterClient(), 0U);

    // With the host's core gone, the next window has to start one of its own, and letting go of
    // the dialog has to end it.
    RunAdvanced([&] { OpenPanel([](QWidget& ioPanel) { Press(ioPanel, "Cancel"); }); });
    mDialog = nullptr;
    EXPECT_EQ(GRV::GetExistingCore(), nullptr);
}
