// The login prompt: lookup by name and password hash, the three-strikes rule and its texts, and
// the rights a command needs.

#include "LoginTableBytes.h"

#include "logins/LoginPrompt.h"
#include "logins/LoginTableFormat.h"
#include "logins/RightsRequirement.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

// alice / "sesame", bob / "secret", ALICE / "secret": two logins of one name.
LoginTable sampleTable()
{
    // The count in the header must match the records appended below, because decoding takes the
    // number of logins from it and refuses a count the data cannot fill.
    Bytes bytes = tableHeader("Acme", "Tool", 3);
    for (const Bytes& record :
         {loginRecord("alice", passwordHash("sesame"), {1}), loginRecord("bob", passwordHash("secret"), {0, 1}),
          loginRecord("ALICE", passwordHash("secret"), {0, 0, 1})})
        bytes.insert(bytes.end(), record.begin(), record.end());
    return decodeLoginTable(bytes);
}

// A login matches only if both name and password hash agree, so a name found with the wrong
// password does not end the search: Alice with secret passes over the first record and reaches
// ALICE.
TEST(LoginPrompt, FindsTheFirstLoginWithThatNameAndPassword)
{
    const LoginTable table = sampleTable();
    const struct {
        const char* name;
        const char* password;
        const char* found; // nullptr: refused
        // The index of the right set in the expected record: 0 for alice, 1 for bob, 2 for ALICE.
        // Refused rows do not use it.
        int firstRight;    // which right tells the records apart
    } cases[] = {
        {"alice", "sesame", "alice", 0}, {"ALICE", "SES ame", "alice", 0}, // blanks and case do not count
        {"Alice", "secret", "ALICE", 2}, // same name, another password: the later record
        {"bob", "SECRET", "bob", 1},     {"bob", "sesame", nullptr, 0},    {"carol", "secret", nullptr, 0},
    };
    for (const auto& c : cases) {
        // A new prompt for each row keeps refused rows from adding up to three strikes.
        LoginPrompt prompt;
        const LoginAttempt attempt = prompt.submit(table, c.name, LoginPrompt::passwordFieldText(c.password));
        if (!c.found) {
            EXPECT_NE(attempt.outcome, LoginOutcome::LoggedOn) << c.name;
            continue;
        }
        ASSERT_EQ(attempt.outcome, LoginOutcome::LoggedOn) << c.name << "/" << c.password;
        // The name comes back as stored, not as typed, which tells alice from ALICE.
        EXPECT_EQ(attempt.login->name, c.found);
        EXPECT_TRUE(attempt.login->has(static_cast<std::size_t>(c.firstRight)));
        EXPECT_EQ(attempt.status, "You have logged on successfully.");
        EXPECT_FALSE(attempt.message);
    }
}

// Name and password fit both records here, so the order in the table alone decides. The two
// spellings show which one was taken.
TEST(LoginPrompt, TwoLoginsAlikeInNameAndPasswordFindTheEarlier)
{
    Bytes bytes = tableHeader("", "", 2);
    for (const Bytes& record :
         {loginRecord("twin", passwordHash("pw"), {1}), loginRecord("TWIN", passwordHash("pw"), {0, 1})})
        bytes.insert(bytes.end(), record.begin(), record.end());
    const LoginTable table = decodeLoginTable(bytes);
    LoginPrompt prompt;
    const LoginAttempt attempt = prompt.submit(table, "Twin", "pw");
    ASSERT_EQ(attempt.outcome, LoginOutcome::LoggedOn);
    EXPECT_EQ(attempt.login->name, "twin");
}

TEST(LoginPrompt, TwoFailuresThenSuccessLogsOn)
{
    const LoginTable table = sampleTable();
    LoginPrompt prompt;
    // The count stays at two, one below the limit, so the prompt still accepts a correct login
    // afterwards.
    for (int i = 0; i < 2; ++i) {
        const LoginAttempt attempt = prompt.submit(table, "alice", "wrong");
        EXPECT_EQ(attempt.outcome, LoginOutcome::TryAgain);
        EXPECT_EQ(attempt.status, "Incorrect Login or Password");
        // The message is optional, so its presence must be certain before it is dereferenced.
        ASSERT_TRUE(attempt.message);
        EXPECT_EQ(*attempt.message,
                  (UserMessage{"If at first you don't succeed...",
                               "The login or password you entered was not recognised!", MessageIcon::Warning}));
    }
    EXPECT_EQ(prompt.submit(table, "alice", "sesame").outcome, LoginOutcome::LoggedOn);
}

TEST(LoginPrompt, TheThirdFailureEndsIt)
{
    const LoginTable table = sampleTable();
    LoginPrompt prompt;
    // One prompt object must serve all three attempts, since it holds the failure count. Each
    // attempt fails in a different way: wrong password, empty name with a valid password, empty
    // password.
    prompt.submit(table, "alice", "wrong");
    prompt.submit(table, "", "sesame");                           // an empty name counts
    const LoginAttempt third = prompt.submit(table, "alice", ""); // so does an empty password
    EXPECT_EQ(third.outcome, LoginOutcome::StruckOut);
    ASSERT_TRUE(third.message);
    EXPECT_EQ(*third.message,
              (UserMessage{"Incorrect Login or Password", "Strike Three!   You're Out!", MessageIcon::Stop}));
    EXPECT_EQ(prompt.failures(), 3);
}

TEST(LoginPrompt, APasswordLongerThanTheFieldCannotBeTyped)
{
    Bytes bytes = tableHeader("", "", 1);
    // The record holds the hash of all 11 characters, while the field keeps the first 10 and
    // lower-cases them. The hash of abcdefghij differs, so even the full password is refused.
    const Bytes record = loginRecord("long", passwordHash("abcdefghijk"), {1});
    bytes.insert(bytes.end(), record.begin(), record.end());
    LoginPrompt prompt;
    EXPECT_EQ(LoginPrompt::passwordFieldText("ABCDEFGHIJK"), "abcdefghij");
    EXPECT_NE(prompt.submit(decodeLoginTable(bytes), "long", LoginPrompt::passwordFieldText("abcdefghijk")).outcome,
              LoginOutcome::LoggedOn);
}

TEST(RightsRequirement, AnyOfNeedsOneAllOfNeedsEach)
{
    // The login holds rights 0, Initiate Communications, and 14, Change Configuration. The first
    // requirement is met through 14 alone; the last allOf fails because right 2 is missing.
    OperatorLogin login;
    login.Rights[0] = 1;
    login.Rights[14] = 1;
    EXPECT_TRUE(RightsRequirement::anyOf({Right::UploadToPanel, Right::ChangeConfiguration}).isMetBy(login));
    EXPECT_FALSE(RightsRequirement::anyOf({Right::UploadToPanel, Right::DeleteConfiguration}).isMetBy(login));
    EXPECT_TRUE(RightsRequirement::allOf({Right::InitiateCommunications, Right::ChangeConfiguration}).isMetBy(login));
    EXPECT_FALSE(RightsRequirement::allOf({Right::InitiateCommunications, Right::DownloadFromPanel}).isMetBy(login));
    // A login without a single right is enough here, since loginOnly asks for none.
    EXPECT_TRUE(RightsRequirement::loginOnly().isMetBy(OperatorLogin{}));
    // The text gives each right's number and label in the order passed in, joined by "or" for
    // anyOf and "and" for allOf.
    EXPECT_EQ(RightsRequirement::anyOf({Right::UploadToPanel, Right::ChangeConfiguration}).describe(),
              "right 1 \"Upload TO Panel\" or right 14 \"Change Configuration\"");
    EXPECT_EQ(RightsRequirement::allOf({Right::InitiateCommunications, Right::DownloadFromPanel}).describe(),
              "right 0 \"Initiate Communications\" and right 2 \"Download FROM Panel\"");
}

// Held rights drop out, and the rest keep the requirement's order, so right 2 comes before right 1
// in the second row. An unmet anyOf names all its choices, and a requirement that is met gives an
// empty text.
TEST(RightsRequirement, WhatALoginLacksNamesOnlyTheRightsItDoesNotHold)
{
    OperatorLogin login;
    login.Rights[indexOf(Right::InitiateCommunications)] = 1;
    const struct {
        RightsRequirement requirement;
        const char* missing;
    } cases[] = {
        {RightsRequirement::allOf({Right::InitiateCommunications, Right::UploadToPanel}),
         "right 1 \"Upload TO Panel\""},
        {RightsRequirement::allOf({Right::DownloadFromPanel, Right::InitiateCommunications, Right::UploadToPanel}),
         "right 2 \"Download FROM Panel\" and right 1 \"Upload TO Panel\""},
        {RightsRequirement::anyOf({Right::UploadToPanel, Right::ChangeConfiguration}),
         "right 1 \"Upload TO Panel\" or right 14 \"Change Configuration\""},
        {RightsRequirement::allOf({Right::InitiateCommunications}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.requirement.describeMissing(login), c.missing) << c.requirement.describe();
}

} // namespace
} // namespace kvt::test
