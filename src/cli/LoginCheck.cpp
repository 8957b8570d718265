/*
 * Decides whether an operator may run a command. requireLogin takes the name from the arguments
 * and the password from passwordFor, converts both to Latin-1, submits them once against the
 * database's login table and then compares the rights held with those needed. A refusal is thrown
 * as a CommandError; success returns the operator's record, whose rights callers can go on to use.
 */
#include "cli/LoginCheck.h"

#include "cli/CliError.h"
#include "cli/Database.h"
#include "cli/TerminalPassword.h"
#include "logins/LoginPrompt.h"
#include "logins/LoginTableStore.h"
#include "util/Latin1.h"
#include "util/VersionInformation.h"

#include <cstdlib>
#include <optional>

namespace kvt::cli {
namespace {

std::string passwordFor(const std::string& login)
{
    // A variable that is set but empty still counts as the password; only an unset one leads to
    // the terminal.
    if (const char* fromEnvironment = std::getenv(kPasswordVariable))
        return fromEnvironment;
    if (auto typed = askPasswordOnTerminal("Password for " + login + ": "))
        return *typed;
    throw CommandError(std::string("no password for ") + login + ": set " + kPasswordVariable +
                       " or run the command on a terminal");
}

} // namespace

Arguments::Spec withLoginOptions(Arguments::Spec spec)
{
    spec.options.insert(kLoginOption);
    spec.options.insert(kDbOption);
    return spec;
}

OperatorLogin requireLogin(const Arguments& args, Context& context, CustomerDatabase& database,
                           const RightsRequirement& rights)
{
    const auto login = args.option(kLoginOption);
    if (!login)
        throw CommandError("this command needs a login: --login NAME");
    const auto name = utf8ToLatin1(*login);
    const auto password = utf8ToLatin1(passwordFor(*login));
    const LoginPromptTexts texts;
    // Text that has no Latin-1 form gets the same message as a wrong login.
    if (!name || !password)
        throw CommandError(texts.incorrect + ": " + texts.notRecognised);

    const LoadedLoginTable table = loadLoginTable(database, programVersionInformation(), context.defaultLogin);
    // One try, as the desktop program's prompt judges it.
    LoginPrompt prompt;
    const LoginAttempt attempt = prompt.submit(table.table, *name, LoginPrompt::passwordFieldText(*password));
    if (attempt.outcome != LoginOutcome::LoggedOn)
        throw CommandError(texts.incorrect + ": " + texts.notRecognised);
    // attempt.login is read only from here on, once the outcome is LoggedOn.
    if (!rights.isMetBy(*attempt.login))
        throw CommandError("the login " + latin1ToUtf8(attempt.login->name) + " does not hold " +
                           rights.describeMissing(*attempt.login));
    return *attempt.login;
}

OperatorLogin requireLogin(const Arguments& args, Context& context, const RightsRequirement& rights)
{
    const auto database = openDatabase(args, context);
    return requireLogin(args, context, *database, rights);
}

} // namespace kvt::cli
