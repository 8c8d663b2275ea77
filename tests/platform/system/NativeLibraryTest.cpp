/*
 * Checks that shared libraries are found by name in a list of folders, loaded once, and their
 * entry points bound to typed functions. Most tests make a fresh NativeLibraries, ask it for a
 * small fixture library and call into that. Get loads on demand and then hands back the same
 * object, while Prepare loads ahead of use and runs a callback of first calls. The later tests
 * cover how the two meet: what Prepare reports, which errors it keeps to itself, and that Get
 * waits for a preparation under way.
 */
#include "platform/system/NativeLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace qipan::platform {
namespace {

std::filesystem::path BuildLib() {
    const char* build = std::getenv("QIPAN_BUILD_DIR");  // NOLINT(concurrency-mt-unsafe)
    return build != nullptr ? std::filesystem::path(build) / "lib" : std::filesystem::path();
}

// Turns a binding failure into its message so that tests can compare text. Other exception types
// pass through and fail the test, and the fixed text "no error" shows that nothing was thrown.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NativeBindingError& e) {
        return e.what();
    }
    return "no error";
}

TEST(NativeLibrary, DefaultFoldersAreTheProgramsLibItsPrivateFolderAndOwnFolder) {
    // For a program in build/bin/tests the list is build/bin/lib, build/bin/lib/qipan and
    // build/bin/tests.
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
    // A symbol looked up at run time carries no C signature, so the type given here must match the
    // fixture's definition by hand.
    EXPECT_EQ(library.Function<int(int, int)>("FixtureAdd")(2, 3), 5);
    EXPECT_EQ(libraries.Function<int()>("QipanNativeFixture", "FixtureAnswer")(), 42);
}

TEST(NativeLibrary, SearchesTheGivenFoldersInOrder) {
    // The first folder does not exist, so the search has to step past it without an error and find
    // the library in the second.
    NativeLibraries libraries({"/nonexistent/folder", BuildLib()});
    auto& library = libraries.Get("QipanNativeFixtureLib");
    EXPECT_EQ(library.LoadedFrom(), BuildLib() / "libQipanNativeFixtureLib.so");
}

TEST(NativeLibrary, EachEntryIsLookedUpOnce) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    auto& library = libraries.Get("QipanNativeFixture");
    auto* first = library.Function<int()>("FixtureAnswer");
    // The count is taken after the first lookup, so an unchanged count later proves that the
    // second request was answered from the kept pointer.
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
        // The quotes belong to the search, so the name must appear in the message as a quoted
        // whole and not just as part of some longer path.
        EXPECT_NE(message.find("'" + name + "'"), std::string::npos) << message;
    }
}

TEST(NativeLibrary, PrepareLoadsTheLibraryAndRunsItsFirstCallsOnce) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    int runs = 0;
    int answer = 0;
    // The callback runs before Prepare returns, on this thread as far as the test can tell from
    // reading plain ints right after the call. Its captured variables are therefore still alive
    // when it writes to them.
    const auto first = [&](NativeLibrary& library) {
        ++runs;
        answer = library.Function<int()>("FixtureAnswer")();
    };
    EXPECT_TRUE(libraries.Prepare("QipanNativeFixture", first));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(answer, 42);
    NativeLibrary& library = libraries.Get("QipanNativeFixture");
    EXPECT_EQ(library.LookupCount(), 1);  // the entry the preparation looked up is kept
    // A library already loaded is in use: its first calls are behind it.
    EXPECT_FALSE(libraries.Prepare("QipanNativeFixture", first));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(&libraries.Get("QipanNativeFixture"), &library);
}

TEST(NativeLibrary, PrepareOfAMissingLibraryLeavesTheErrorToTheNextGet) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    bool ran = false;
    // False here means that nothing was loaded. The callback is skipped and no exception leaves
    // Prepare; the failure must surface at the next Get, where the caller can handle it.
    EXPECT_FALSE(libraries.Prepare("QipanNoSuchEngine", [&](NativeLibrary&) { ran = true; }));
    EXPECT_FALSE(ran);
    const auto message = ErrorOf([&] { libraries.Get("QipanNoSuchEngine"); });
    EXPECT_NE(message.find("'QipanNoSuchEngine'"), std::string::npos) << message;
}

TEST(NativeLibrary, PrepareDropsAMissingEntryOfItsFirstCalls) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    // The callback throws inside Prepare, yet the result is still true because the library itself
    // was loaded. The failed entry must not be remembered as found, so asking again gives the same
    // error.
    EXPECT_TRUE(libraries.Prepare("QipanNativeFixture",
                                  [](NativeLibrary& library) { library.Entry("Init"); }));
    // The program's own call meets the missing entry as before.
    EXPECT_EQ(ErrorOf([&] { libraries.Get("QipanNativeFixture").Entry("Init"); }),
              "Unable to find method for p/invoke: 'Init'");
}

TEST(NativeLibrary, AGetDuringThePreparationWaitsForItsEnd) {
    NativeLibraries libraries(NativeLibrary::DefaultSearchFolders());
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    std::promise<void> asking;
    std::shared_future<void> asked = asking.get_future().share();
    std::thread preparer([&] {
        // The callback holds the preparation open until the main thread is about to call Get, then
        // sleeps and sets the flag last. A Get that returned early would see the flag still false.
        libraries.Prepare("QipanNativeFixture", [&](NativeLibrary&) {
            started = true;
            asked.wait();
            // Long enough for a Get that did not wait to have returned.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
        });
    });
    // Without this wait, Get could run before the preparation began and load the library itself,
    // so the test would not exercise the overlap.
    while (!started) {
        std::this_thread::yield();
    }
    asking.set_value();
    libraries.Get("QipanNativeFixture");
    // This has to be read before the join, because after it the flag would be true whether or not
    // Get had waited.
    EXPECT_TRUE(ended);
    preparer.join();
}

}  // namespace
}  // namespace qipan::platform
