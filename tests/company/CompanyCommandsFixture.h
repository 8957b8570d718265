#pragma once
// The built kvt16 run on a laptop's data folder against the test's company database, logged in
// as the first login of a new customer database.

#include "ChildProgram.h"
#include "CompanyFixture.h"

#include <cstdlib>

namespace kvt::test {

class CompanyCommands : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        ::setenv("KVT16_PASSWORD", "dusk", 1);
    }
    void TearDown() override { ::unsetenv("KVT16_PASSWORD"); }

    // A command's words with the login and the company database.
    static std::vector<std::string> loggedIn(std::vector<std::string> words, const std::string& company)
    {
        words.insert(words.end(), {"--login", "vizuz", "--company", company});
        return words;
    }
    ProgramResult kvt16(const Laptop& laptop, std::vector<std::string> words, const std::string& company)
    {
        return runProgram(loggedIn(std::move(words), company), laptop.folder());
    }
    ProgramResult kvt16(const Laptop& laptop, std::vector<std::string> words)
    {
        return kvt16(laptop, std::move(words), conninfo());
    }
};

} // namespace kvt::test
