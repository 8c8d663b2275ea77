#include "platform/system/NativeLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qipan::platform {
namespace {

std::filesystem::path BuildLib() {
    const char* build = std::getenv("QIPAN_BUILD_DIR");  // NOLINT(concurrency-mt-unsafe)
    return build != nullptr ? std::filesystem::path(build) / "lib" : std::filesystem::path();
}

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NativeBindingError& e) {
        return e.what();
    }
    return "no error";
}

TEST(NativeLibrary, DefaultFoldersAreTheProgramsLibItsPrivateFolderAndOwnFolder) {
    const auto folders = NativeLibrary::DefaultSearchFolders();
    ASSERT_EQ(folders.size(), 3U);
    EXPECT_EQ(folders[0].filename(), "lib");
    EXPECT_EQ(folders[0].parent_path(), folders[2].parent_path());
    EXPECT_EQ(folders[1], folders[0] / "qipan");  // the installed engines
    EXPECT_EQ(folders[2].filename(), "tests");    // the tests live in build/bin/tests
}

TEST(NativeLibrary, FindsALibraryInTheProgramsFolderAndCallsIt) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    auto& library = libraries.Get("QipanNativeFixture");
    EXPECT_EQ(library.LoadedFrom().filename(), "libQipanNativeFixture.so");
    EXPECT_EQ(library.Function<int(int, int)>("FixtureAdd")(2, 3), 5);
    EXPECT_EQ(libraries.Function<int()>("QipanNativeFixture", "FixtureAnswer")(), 42);
}

TEST(NativeLibrary, SearchesTheGivenFoldersInOrder) {
    NativeLibraries libraries({"/nonexistent/folder", BuildLib()});
    auto& library = libraries.Get("QipanNativeFixtureLib");
    EXPECT_EQ(library.LoadedFrom(), BuildLib() / "libQipanNativeFixtureLib.so");
}

TEST(NativeLibrary, EachEntryIsLookedUpOnce) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    auto& library = libraries.Get("QipanNativeFixture");
    auto* first = library.Function<int()>("FixtureAnswer");
    const int lookups = library.LookupCount();
    auto* second = library.Function<int()>("FixtureAnswer");
    EXPECT_EQ(first, second);
    EXPECT_EQ(library.LookupCount(), lookups);
    EXPECT_EQ(&libraries.Get("QipanNativeFixture"), &library);
}

TEST(NativeLibrary, MissingEntryNamesTheEntry) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    auto& library = libraries.Get("QipanNativeFixture");
    EXPECT_EQ(ErrorOf([&] { library.Entry("Init"); }),
              "Unable to find method for p/invoke: 'Init'");
}

TEST(NativeLibrary, MissingLibraryNamesTheLibrary) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    for (const std::string name : {"QipanNoSuchEngine", "../etc/x", ""}) {
        const auto message = ErrorOf([&] { libraries.Get(name); });
        EXPECT_NE(message, "no error");
        EXPECT_NE(message.find("'" + name + "'"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace qipan::platform
