/*
 * Loads the settings dialog library at run time and drives it through its interfaces, as a host
 * not linked against it would. The fixture opens the library, calls its initializer by symbol name
 * and gets the dialog from the class factory; teardown releases the dialog before unloading,
 * because its code lives in the library. One test walks through a working session and another
 * calls a dialog that was never successfully initialized. The last needs no fixture: it compares
 * the library's exported symbols with a list of permitted ones.
 */
#include "TestFormats.h"

#include <Kilnhouse/Results.h>
#include <VNT/Optiboard.h>
#include <zkocore/Error.h>
#include <zkoui/Application.h>

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <cstdio>
#include <regex>

namespace {

using namespace VNT;
using zkocore::UTF16String;

/// A host that is not linked against the library has no OptiboardCallbacks to derive from.
struct Callbacks : AbstractOptiboardCallbacks {
    // The count belongs to the fixture, while the callbacks are handed over to the dialog. It is
    // held by reference so that a test can still read it.
    explicit Callbacks(int& ioInitCount) : initCount(ioInitCount) {}

    std::uint32_t OnInit(ZUP::InterfaceRef<IVNTSettingsDlg> inDialog) override
    {
        // The first test reads this flag back, which shows that the dialog passed in is usable
        // from within the callback.
        inDialog->SetIncludeSourceXMP(true);
        return ++initCount;
    }
    bool OnOK() override { return true; }
    void OnDialogClosing() override {}
    bool OnSelectFormat(std::uint32_t, const UTF16String&) override { return true; }
    bool AllowListNextPreset(std::uint32_t, bool, const UTF16String&) override { return true; }
    bool AllowImportPreset(Kilnhouse::PresetRef) override { return true; }
    std::int32_t OnDeletePreset(std::uint32_t, const UTF16String&) override { return 1; }
    bool OnListNextEncodingFormat(const UTF16String&, bool&) override { return true; }
    bool OnListNextProperty(const UTF16String&, STQ::ParamRef) override { return true; }
    bool OnListNextCodec(MediaType, const UTF16String&, bool&) override { return false; }
    bool OnListNextObject(enumVObjectType, std::uint32_t, const UTF16String&) override { return false; }
    std::int32_t OnCreateNewWriter() override { return 1; }
    std::uint32_t GetActiveCategories() override { return kAllCategories; }
    UTF16String OnFetchErrorOrWarningMessage(const char*) override { return {}; }

    int& initCount;
};

class Library : public testing::Test {
protected:
    void SetUp() override
    {
        test::InstallTestFormats();
        // RTLD_NOW resolves function symbols at load, so a missing one fails here with a message
        // from dlerror instead of in the middle of a test.
        mHandle = dlopen(VNT_LIBRARY_PATH, RTLD_NOW);
        ASSERT_NE(mHandle, nullptr) << dlerror();
        // dlsym takes the mangled name, here VNTUI::Initialize without parameters, so a change of
        // namespace or signature must be made in this string too. The decltype takes the type from
        // the header without needing the function at link time.
        const auto initialize =
            reinterpret_cast<decltype(&VNTUI::Initialize)>(dlsym(mHandle, "_ZN5VNTUI10InitializeEv"));
        ASSERT_NE(initialize, nullptr);
        initialize();
        mDialog = ZUP::ClassFactory::Create<IVNTSettingsDlg>(kVNTOptiboardClassID);
        ASSERT_TRUE(mDialog);
    }

    /// Whatever a test did, the library unloads and takes its class along.
    void TearDown() override
    {
        // Detach gives up the reference without releasing it, so Release returns what is left: 0
        // proves that nobody else holds the dialog. This must come before dlclose, since Release
        // runs code of the library.
        if (mDialog) {
            EXPECT_EQ(mDialog.Detach()->Release(), 0);
        }
        // TearDown also runs after a SetUp that stopped at an assertion, when the handle or the
        // dialog may still be null.
        if (mHandle != nullptr)
            dlclose(mHandle);
        // A class still registered now would lead the factory into unloaded code.
        EXPECT_FALSE(ZUP::ClassFactory::CreateInstance(kVNTOptiboardClassID));
    }

    /// A host runs the toolkit itself. Loaded only along with the library, the toolkit would keep it in memory.
    zkoui::Application mApplication;
    void* mHandle = nullptr;
    ZUP::InterfaceRef<IVNTSettingsDlg> mDialog;
    int mInitCount = 0;

    // An unlikely index, which shows whether a failed GetCurrentPreset wrote to its output.
    std::int32_t mIndex = -7;
    PresetType mType = kPresetNone;
    Kilnhouse::PresetRef mPreset;
    ZUP::Time mIn;
    ZUP::Time mOut;
    std::uint32_t mLength = 0;
};

TEST_F(Library, AHostDrivesTheDialogObject)
{
    // The dialog takes ownership of the folders and the callbacks. The first and third arguments
    // may be null, as the success here shows.
    ASSERT_EQ(mDialog->Initialize(nullptr, std::make_unique<test::SandboxPresetFolders>(), nullptr,
                                  std::make_unique<Callbacks>(mInitCount)),
              kSuccess);
    EXPECT_EQ(mInitCount, 1);
    EXPECT_EQ(ZUP::ClassFactory::GetClassInfo(kVNTOptiboardClassID).className, "VNT::VNTSettingsDlg");
    EXPECT_TRUE(mDialog->GetIncludeSourceXMP());
    EXPECT_EQ(mDialog->GetCurrentPreset(mIndex, mType, mPreset), kErrNoPresetSelected);
    EXPECT_EQ(mIndex, -7);

    const host::ClipRef clip = test::MakeTinyClip();
    mDialog->AddSource(clip, clip, ZUP::kTimeDisplay_25);
    mDialog->SetOutputFileName(u"/films/cut");
    mDialog->SetWorkArea(0, ZUP::Time::FromSeconds(1), ZUP::Time::FromSeconds(2));
    EXPECT_TRUE(mDialog->PresetNameExists(u"Large", true));
    EXPECT_EQ(mDialog->SelectPreset(kPresetSystem, test::MakePreset(u"Large", 1)), kSuccess);

    // A preset of another format is refused, and the earlier choice of Large survives, as the
    // checks below confirm.
    EXPECT_EQ(mDialog->SelectPreset(kPresetCustom, test::MakePreset(u"Other", 1, u"Still")),
              Kilnhouse::kErrWrongFormat);
    EXPECT_EQ(mDialog->GetErrorMessage(0, nullptr, mLength), Kilnhouse::kErrWrongFormat);
    // A null buffer asks for the length alone. It includes the terminating zero: 20 characters
    // make 21.
    EXPECT_EQ(mLength, sizeof "Fix me error message");

    ASSERT_EQ(mDialog->GetCurrentPreset(mIndex, mType, mPreset), kSuccess);
    EXPECT_EQ(std::tuple(mIndex, mType, test::WidthOf(mPreset)), std::tuple(1, kPresetSystem, 1920));
    // The name was set without an extension, so ".avi" has been added since.
    EXPECT_EQ(mDialog->GetOutputFileName(), u"/films/cut.avi");
    mDialog->GetWorkArea(0, mIn, mOut);
    EXPECT_EQ(std::pair(mIn.GetSeconds(), mOut.GetSeconds()), std::pair(1.0, 2.0));
}

TEST_F(Library, NothingCrashesWithoutAModel)
{
    // In place of the modal box, which nobody would close.
    zkocore::config::SetContractHandler(
        [](const char* inExpression, const char*, int) { EXPECT_STREQ(inExpression, "mTranscoder!=NULL"); });

    // The first pass uses a dialog on which Initialize was never called, the second one whose
    // Initialize was refused. Both must behave alike.
    for (const bool afterFailedInitialize : {false, true}) {
        if (afterFailedInitialize) {
            // Only the second argument, the preset folders, differs in kind from the call that
            // succeeds in the test above. The refusal comes before OnInit, so the count stays 0.
            EXPECT_EQ(mDialog->Initialize(nullptr, nullptr, nullptr, std::make_unique<Callbacks>(mInitCount)),
                      kErrNullArgument);
            EXPECT_EQ(mInitCount, 0);
        }
        mDialog->SetDialogElementsVisible(kElementComments, false);
        mDialog->SetDialogOption(kOptionFormatEnabled, false);
        mDialog->SetDialogMode(kModeSettingsOnly);
        mDialog->SetUsePreviewFiles(true);
        mDialog->SetOutputFileName(u"/films/cut");
        mDialog->GetErrorMessage(0, nullptr, mLength);

        EXPECT_FALSE(mDialog->GetUsePreviewFiles() || mDialog->PresetNameExists(u"Large", true));
        EXPECT_TRUE(mDialog->GetOutputFileName().empty() && mDialog->GetCuePoints().empty());
        EXPECT_TRUE(mDialog->GetDialog() == nullptr && mDialog->GetMetadataPacket() == nullptr);
        EXPECT_EQ(mDialog->ShowDialog(0, nullptr, kModeDefault), kDialogFailed);
        EXPECT_THAT((std::vector{mDialog->GetCurrentPreset(mIndex, mType, mPreset), mDialog->SetWorkArea(0, mIn, mOut),
                                 mDialog->GetWorkArea(0, mIn, mOut), mDialog->SetDiskSpaceValues(1, 2),
                                 mDialog->GetDiskSpaceValue(mIndex, mIndex), mDialog->SetMetadataPacket(nullptr, 0),
                                 mDialog->ShowMessage(u"Caption", u"Text", 0), mDialog->ReservedK(0, mIn, mOut),
                                 mDialog->ReservedL(0, 0, 0), mDialog->ReservedM(0, 0, 0, 0, 0)}),
                    testing::Each(kErrNoTranscoder));
        // These three throw where the calls above return a code, so a host has to be ready for
        // both.
        EXPECT_THROW(mDialog->SelectPreset(kPresetSystem, nullptr), zkocore::config::Error);
        EXPECT_THROW(mDialog->AddSource(nullptr, nullptr, 0), zkocore::config::Error);
        EXPECT_THROW(mDialog->SetStillSequenceStart(0, 0), zkocore::config::Error);
    }
}

TEST(LibraryExports, AreTheExternalInterfacesAndNothingElse)
{
    // The closing parenthesis or word boundary keeps a longer name from passing for a listed one.
    // The optional "for" prefix lets in entries such as "vtable for" a callback class.
    std::vector<std::string> interfaces = {
        R"(VNTUI::Initialize\()",
        R"(VNTUI::Terminate\()",
        R"(VNTUI::VNTMessageBox\()",
        R"(VNTUI::Dialogs::DisplaySaveAsDialog\()",
        R"((VNT::)?VNTCreateWindow\b)",
        R"((.* for )?VNT::(Abstract)?OptiboardCallbacks\b)",
        R"(zkocore::geom::MatrixT<float>::)",
    };
    for (const std::string kind :
         {"Bool", "Integer", "Floating", "Enum", "ExEnum", "Optional", "Ratio", "String", "CmdButton", "FileFolder"})
        interfaces.push_back("(VNT::)?Create" + kind + R"(PropertyWidget\b)");

    std::vector<std::string> symbols;
    // nm lists the dynamic symbols, demangled and by name only, and --defined-only leaves out what
    // the library merely imports. The quotes keep a path with spaces in one piece.
    const std::unique_ptr<FILE, int (*)(FILE*)> nm(
        popen("'" VNT_NM "' -DCj --defined-only '" VNT_LIBRARY_PATH "'", "r"), pclose);
    for (char line[4096]; std::fgets(line, sizeof line, nm.get()) != nullptr;)
        symbols.emplace_back(line);

    for (const std::string& interface : interfaces) {
        // Anchored at the start, so a symbol that just mentions an interface among its parameters
        // does not match. The line break that fgets keeps at the end does no harm.
        const std::regex pattern('^' + interface);
        const auto matches = [&](const std::string& inSymbol) { return std::regex_search(inSymbol, pattern); };
        // Matches are removed as they are counted, so whatever is left after the loop is exported
        // without being listed. An empty listing fails here and cannot pass unnoticed.
        EXPECT_GT(std::erase_if(symbols, matches), 0U) << "not exported: " << interface;
    }
    EXPECT_THAT(symbols, testing::IsEmpty());
}

} // namespace
