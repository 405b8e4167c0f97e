// The file layer's messages go through the translation hook as whole
// templates: the frame ("Cannot write ...") and the reason are each one text,
// put together only after both are translated. Without a hook they are the
// English texts as they always were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "text/ui_text.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class StorageTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("storage_texts_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        pipe = (folder / "pipe.map").string();
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    }
    void TearDown() override {
        SetTextTranslator({});
        fs::remove_all(folder);
    }

    // Marks each text of the file layer, so that the test sees which pieces
    // were translated as one.
    static void MarkStorageTexts() {
        SetTextTranslator([](const char* context, const char* english) {
            return std::string(context) == "Storage" ? "<" + std::string(english) + ">" : std::string(english);
        });
    }

    fs::path folder;
    std::string pipe;
};

TEST_F(StorageTextsTest, AFailedWriteIsTheTranslatedFrameAroundTheTranslatedReason) {
    MarkStorageTexts();
    const FileResult written = ReplaceFileContent(pipe, {"x"});
    ASSERT_FALSE(written.ok);
    EXPECT_EQ(written.message, "<Cannot write \"" + pipe + "\": <not a regular file (a FIFO)>>");
    EXPECT_EQ(written.reason, "<not a regular file (a FIFO)>");
    EXPECT_EQ(FileBytes(pipe).Error(), pipe + ": <not a regular file (a FIFO)>");
}

TEST_F(StorageTextsTest, WithoutAHookTheMessagesAreEnglish) {
    const FileResult written = ReplaceFileContent(pipe, {"x"});
    ASSERT_FALSE(written.ok);
    EXPECT_EQ(written.message, "Cannot write \"" + pipe + "\": not a regular file (a FIFO)");
    EXPECT_EQ(FileBytes(pipe).Error(), pipe + ": not a regular file (a FIFO)");
}

}  // namespace
}  // namespace quorvel
