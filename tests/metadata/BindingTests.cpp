/*
 * Checks how the suite binding and the metadata panel library start, stop and share a GRV core
 * with a host. Successful starts are counted, and the last release stops what the binding itself
 * started, while a core that a host registered stays up. The panel library is started with the
 * core that the binding provides, so tests acquire first, then initialize, and undo both in
 * reverse. The core is shared by the whole process, so each test has to leave none behind for the
 * next.
 */
#include "GRVClient.h"
#include "MetafoldString.h"
#include "OutputMetadata.h"
#include "PanelLocale.h"
#include "SuiteBinding.h"

#include <gtest/gtest.h>

using namespace VNT;
using namespace corvane::metafold;

namespace {

// Takes a suite away from the running core to provoke a failure. A core must exist, since the
// procedure is looked up in it.
void Unregister(const char* inSuite)
{
    GRV::FindCoreProc<GRV::UnregisterInterfaceProc>(GRV::GetExistingCore(), "GRVUnregisterInterface")(inSuite);
}

} // namespace

TEST(SuiteBinding, TheLastReleaseStopsItAndOneTooManyDoesNothing)
{
    // This release has nothing to match. If it were counted as minus one, the two acquires below
    // would only reach one, and the first release after them would already stop the binding.
    ReleaseSuiteBinding();
    ASSERT_TRUE(AcquireSuiteBinding());
    ASSERT_TRUE(AcquireSuiteBinding());
    ReleaseSuiteBinding();
    EXPECT_NE(GetSuiteBinding(), nullptr);
    ReleaseSuiteBinding();
    EXPECT_EQ(GetSuiteBinding(), nullptr);
    EXPECT_EQ(GRV::GetExistingCore(), nullptr);
}

TEST(SuiteBinding, WhatTheHostStartedIsJoinedAndLeftRunning)
{
    // Static, so that the handler can reach it without a capture.
    static std::string sReported;
    const GRV::Core core = GRV::RegisterClient(
        nullptr, [](const char* inMessage) { sReported = inMessage; }, 1);
    ASSERT_EQ(MetafoldInitializeMetafoldLibraryWithGRV(core), kStatusOK);

    ASSERT_TRUE(AcquireSuiteBinding());
    ASSERT_TRUE(InitMetadataPanelLibrary(GetSuiteBinding()));
    const GRV_T_NMT::CGRVError error("Test", "It broke");
    GRV_T_NMT::ReportGRVError(error.GetMessage());
    TerminateMetadataPanelLibrary();
    // The second call has no matching start and must do no harm.
    TerminateMetadataPanelLibrary();
    ReleaseSuiteBinding();

    EXPECT_EQ(sReported, "It broke");
    // The error object outlives the library that kept its text, so it answers with a fixed message
    // instead.
    EXPECT_STREQ(error.GetMessage(), "Invalid CGRVError");
    // The host's own library still hands out string procedures, so the release did not end it. The
    // count of 0 below shows that the binding gave back its own registration.
    EXPECT_NE(core(kStringSuite, kNewString.method, kNewString.procedure), nullptr);
    MetafoldTerminateMetafoldLibrary();
    EXPECT_EQ(GRV::UnregisterClient(), 0U);
}

TEST(SuiteBinding, AFailedStartLeavesNothingBehind)
{
    GRV::RegisterClient(nullptr, nullptr, 1);
    Unregister(GRV::kMemorySuite);
    // The second attempt shows that the first left no count behind that would make a later acquire
    // seem to succeed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(AcquireSuiteBinding());
        EXPECT_EQ(GetSuiteBinding(), nullptr);
    }
    GRV::UnregisterClient();

    static int sRunning = 0;
    const GRV_T_NMT::StartupAction works{[] { return ++sRunning > 0; }, [] { --sRunning; }};
    const GRV_T_NMT::StartupAction throws{[]() -> bool { throw std::bad_alloc(); }, [] { --sRunning; }};
    RegisterStartupAction(works);
    RegisterStartupAction(throws);
    EXPECT_FALSE(AcquireSuiteBinding());
    // A start that throws must not have its stop function run, which would give -1, and an action
    // that did start must be stopped, or 1 would remain.
    EXPECT_EQ(sRunning, 0);
    EXPECT_EQ(GRV::GetExistingCore(), nullptr);
    UnregisterStartupAction(throws);

    EXPECT_TRUE(AcquireSuiteBinding());
    EXPECT_EQ(sRunning, 1);
    ReleaseSuiteBinding();
    UnregisterStartupAction(works);
}

TEST(SuiteBinding, AHolderWhoseStartFailedStopsNothingOfAnother)
{
    GRV::RegisterClient(nullptr, nullptr, 1);
    Unregister(GRV::kMemorySuite);
    // Held in an optional so that the test decides when it is destroyed. Its start fails because
    // the memory suite is gone, so its destructor has nothing to release.
    std::optional<OutputMetadata> failed(nullptr);
    failed->EnsureInitialized();
    GRV::UnregisterClient();

    OutputMetadata running(nullptr);
    running.EnsureInitialized();
    failed.reset();
    EXPECT_NE(GetSuiteBinding(), nullptr);
    EXPECT_NO_THROW(gen::String<char>("a", 1));
}

TEST(SuiteBinding, AFailedPanelLibraryStartCountsNothingAndALaterOneTriesAgain)
{
    const auto stringFails = [] {
        try {
            gen::String<char>("a", 1);
        } catch (const KWZException& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    ASSERT_TRUE(AcquireSuiteBinding());
    const GRV::Core knowsNothing = [](const char*, const char*, const char*) -> GRV::Proc { return nullptr; };
    EXPECT_FALSE(InitMetadataPanelLibrary(knowsNothing));
    EXPECT_FALSE(InitMetadataPanelLibrary(nullptr));
    EXPECT_EQ(stringFails(), "Init failed");

    ASSERT_TRUE(InitMetadataPanelLibrary(GetSuiteBinding()));
    EXPECT_EQ(stringFails(), "no failure");
    // One call is enough to stop the library, which proves that the two failed starts were not
    // counted.
    TerminateMetadataPanelLibrary();
    EXPECT_EQ(stringFails(), "Init failed");
    ReleaseSuiteBinding();
}

TEST(MetafoldString, LooksItsSuiteUpAgainWhenTheBindingLosesOne)
{
    ASSERT_TRUE(AcquireSuiteBinding());
    ASSERT_TRUE(InitMetadataPanelLibrary(GetSuiteBinding()));
    {
        gen::String<char> copy;
        copy = gen::String<char>("a\0b", 3);
        EXPECT_EQ(std::string(copy.GetData(), copy.GetLength()), std::string("a\0b", 3));

        Unregister(kStringSuite);
        EXPECT_THROW(copy.GetLength(), KWZException);

        TerminateMetadataPanelLibrary();
        ASSERT_TRUE(InitMetadataPanelLibrary(GetSuiteBinding()));
        // The text outlived the loss of its suite: after a restart the same object finds the
        // procedures again and still has its three characters, the zero among them.
        EXPECT_EQ(copy.GetLength(), 3U);
    }
    TerminateMetadataPanelLibrary();
    ReleaseSuiteBinding();
}

TEST(PanelLocale, NeedsBothTheLanguageAndTheTerritory)
{
    // The encoding and the modifier after the locale are ignored. Portuguese of Portugal does not
    // fall back to that of Brazil but to en_US, as does a locale without a language.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt_BR"}, {"pt_PT.UTF-8", "en_US"}, {"de_DE@euro", "de_DE"}, {"C", "en_US"}};
    for (const auto& [environment, locale] : cases) {
        setenv("LC_ALL", environment, 1);
        EXPECT_STREQ(GetPanelLocale(ZUP::GetLanguageID()), locale);
    }
    unsetenv("LC_ALL");
}
