/*
 * Checks that an interrupted write leaves the file as it was and that XML survives a round trip
 * through writer and parser. The failing writes run inside EXPECT_EXIT, whose child process takes
 * the file size limit, the signal handling and the exit upon itself. The parent then looks at the
 * sandbox directory that both share.
 */
#include "Sandbox.h"

#include <zkocore/File.h>
#include <zkocore/Xml.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zkocore;

namespace {

/// Lets no file grow beyond a few bytes, which is how a full disk looks to a writer.
void FillTheDisk()
{
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

TEST(AtomicWrite, AFullDiskIsReportedAndLeavesTheOldFile)
{
    const UTF16String path = test::WriteSandboxFile("files/a.xml", "old");
    // The smaller text fits a write buffer, so it fails only when that is flushed.
    for (const std::size_t size : {200, 2'000'000}) {
        const auto write = [&] {
            // Ignoring the signal turns a write past the limit into an error that the writer can
            // report; by default the signal would end the process.
            std::signal(SIGXFSZ, SIG_IGN);
            FillTheDisk();
            std::_Exit(file::WriteFileAtomically(path, std::string(size, 'x')) ? 0 : 1);
        };
        EXPECT_EXIT(write(), testing::ExitedWithCode(1), "");
        EXPECT_EQ(test::FileContent(path), "old");
    }
}

TEST(AtomicWrite, AProcessKilledHalfwayLeavesTheOldFile)
{
    const UTF16String path = test::WriteSandboxFile("files/a.xml", "old");
    const auto write = [&] {
        // SIGXFSZ comes once 100 of the 1000 bytes are written, and SIGKILL leaves no chance to
        // tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        FillTheDisk();
        (void)file::WriteFileAtomically(path, std::string(1000, 'x'));
    };
    EXPECT_EXIT(write(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(test::FileContent(path), "old");
    // Nothing that the killed process left behind may pass for a second xml file.
    EXPECT_EQ(file::ListFiles(test::SandboxPath("files"), u"xml"), std::vector{path});
}

TEST(Files, APipeOrADeviceIsNotRead)
{
    const UTF16String pipe = test::SandboxPath("pipe");
    ASSERT_EQ(mkfifo(utility::UTF16to8(pipe).c_str(), 0600), 0);
    EXPECT_FALSE(file::ReadFile(pipe));
    EXPECT_FALSE(file::ReadFile(u"/dev/zero"));
}

TEST(Xml, AnyTextIsWrittenSoThatItParses)
{
    const UTF16String text = u"<\"a\" & 'b'>\r\n\t 名前 \U0001F3AC";
    xml::Element root{"Root"};
    // U+0001, a lone surrogate and U+FFFF are not XML characters, so one U+FFFD stands in for
    // each.
    root.AddChild("Item").Set("good", text).Set("bad", UTF16String{u'a', 0x01, 0xD800, u'b', 0xFFFF});

    const std::optional<xml::Element> read = xml::Parse(xml::Serialize(root));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->children.at(0).Get("good"), text);
    EXPECT_EQ(read->children.at(0).Get("bad"), u"a\uFFFD\uFFFDb\uFFFD");
}

TEST(Xml, RefusesWhatIsMalformedOrDangerous)
{
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep = "<a>" + deep + "</a>";
    const std::string documents[] = {"", "<a>", "<a/><b/>", "<!DOCTYPE a [<!ENTITY e 'x'>]><a v='&e;'/>", deep};
    for (const std::string& document : documents)
        EXPECT_FALSE(xml::Parse(document)) << document.substr(0, 50);
}
