/*
 * Tests RunLoginHash, which reads a name line and a secret line from its input, prints one access
 * value and a line feed, and returns 0. On bad input it returns 1, prints nothing to the output
 * and writes a message with the command's prefix to its error stream.
 */
#include "ui/LoginHashCommand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/FileBytes.h"
#include "ui/AccessCredentials.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

std::string ReadAll(std::FILE* f) { return testsupport::ReadAll(f).toStdString(); }

// The input goes through a temporary file rewound to its start, and the output and error files are
// read back after the command returns.
Outcome RunCommand(const std::string& input) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    Outcome o{ui::RunLoginHash(in, out, err), ReadAll(out), ReadAll(err)};
    for (std::FILE* f : {in, out, err}) std::fclose(f);
    return o;
}

TEST(LoginHashCommand, PrintsOneValueThatAcceptsTheLinesAsTyped) {
    // The CR of the name's CRLF ending is dropped, but the secret's trailing blank stays part of
    // the secret.
    const Outcome named = RunCommand("owner\r\nmy pass \n");
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.err, "");   // no prompt when the input is not a terminal
    ASSERT_TRUE(named.out.ends_with("\n"));
    const QByteArray value = QByteArray::fromStdString(named.out.substr(0, named.out.size() - 1));
    EXPECT_FALSE(value.contains('\n'));
    EXPECT_TRUE(ui::AccessValueAccepts(value, ui::Account::UserLogin, "owner", "my pass "));
    EXPECT_FALSE(ui::AccessValueAccepts(value, ui::Account::UserLogin, "owner", "my pass"));

    // An empty name line is allowed, and the value then serves FactoryEntry.
    const Outcome code = RunCommand("\n2718");   // last line without its LF
    ASSERT_EQ(code.status, 0) << code.err;
    const QByteArray codeValue = QByteArray::fromStdString(code.out.substr(0, code.out.size() - 1));
    EXPECT_TRUE(ui::AccessValueAccepts(codeValue, ui::Account::FactoryEntry, "", "2718"));
}

TEST(LoginHashCommand, RefusesMissingOrEmptyOrNonUtf8Input) {
    // Each of these is refused: a single line, no input, an empty secret line, and a name holding
    // byte 0xFF, which is not UTF-8.
    for (const std::string& input : {std::string("owner\n"), std::string(""), std::string("owner\n\n"),
                                    std::string("own\xff\nsecret\n")}) {
        const Outcome o = RunCommand(input);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(o.err.starts_with("tessaline --login-hash: ")) << o.err;
    }
}

}  // namespace
