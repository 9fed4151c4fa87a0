// e2j: the translation side of the engine shown to a person, one subcommand
// per stage.  The shared options may stand anywhere before a "--".
#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/pipeline/etoj_translator.h"
#include "tools/e2j/subcommands.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: e2j [--sjis] [--style 0|1|2] [--dict FILE]... [--trace] [--each] [SUBCOMMAND] [ARGUMENTS]\n"
           "  --sjis        read and write raw Shift-JIS instead of UTF-8\n"
           "  --style N     0 plain, 1 polite (the default), 2 written\n"
           "  --dict FILE   add a dictionary (repeatable); without, the core lexicon\n"
           "  --trace       print the stages a run passes through\n"
           "  --each        run the subcommand on each text of standard input as if it were given\n"
           "                alone; each text and each output ends with a NUL byte (printf '%s\\0'\n"
           "                writes them); the exit status is the highest a text gave\n"
           "subcommands:\n";
    for (Subcommand const& subcommand : Subcommands())
        out << "  " << subcommand.name << " " << subcommand.usage << "\n      " << subcommand.summary << "\n";
}

// The value of a valued option, given as "--name VALUE" or "--name=VALUE".
std::string OptionValue(std::vector<std::string> const& arguments, std::size_t& i, std::string const& name) {
    std::string const& argument = arguments[i];
    if (argument.size() > name.size()) return argument.substr(name.size() + 1);
    if (i + 1 == arguments.size()) throw UsageError(name + " needs a value");
    return arguments[++i];
}

bool IsOption(std::string const& argument, std::string const& name) {
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

int StyleValue(std::string const& text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '2')
        throw UsageError("--style takes 0, 1 or 2, not '" + text + "'");
    return text[0] - '0';
}

// What e2j does when no subcommand is named: translate the text given, or
// standard input.
constexpr char kDefaultSubcommand[] = "translate";

struct CommandLine {
    E2jOptions options;
    Subcommand const* subcommand = nullptr;
    std::vector<std::string> arguments;
    bool help = false;
};

CommandLine ParseCommandLine(std::vector<std::string> const& arguments) {
    CommandLine line;
    std::size_t i = 0;
    for (; i < arguments.size() && arguments[i] != "--"; ++i) {
        std::string const& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--sjis")
            line.options.sjis = true;
        else if (argument == "--trace")
            line.options.trace = true;
        else if (argument == "--each")
            line.options.each = true;
        else if (IsOption(argument, "--style"))
            line.options.style = StyleValue(OptionValue(arguments, i, "--style"));
        else if (IsOption(argument, "--dict"))
            line.options.dictionaries.push_back(OptionValue(arguments, i, "--dict"));
        else if (line.subcommand != nullptr)
            line.arguments.push_back(argument);
        else if (argument.rfind("-", 0) == 0)
            throw UsageError("unknown option '" + argument + "'");
        else if ((line.subcommand = FindSubcommand(argument)) == nullptr) {
            // Text that names no subcommand is English to translate.
            line.subcommand = FindSubcommand(kDefaultSubcommand);
            line.arguments.push_back(argument);
        }
    }
    // "--" ends the options, e2j's and the subcommand's: what follows is
    // text, so that a text beginning with "-" can be given.
    if (i < arguments.size()) line.options.text.assign(arguments.begin() + i + 1, arguments.end());
    if (line.subcommand == nullptr && !line.help) line.subcommand = FindSubcommand(kDefaultSubcommand);
    return line;
}

// --each: one process for many texts, so that a caller with a table of
// them starts e2j once rather than once a text.  The subcommand builds
// everything it uses afresh for each text; a NUL, which no text or output
// holds, ends what each text printed.
int RunEach(CommandLine const& line) {
    if (!line.subcommand->readsText)
        throw UsageError(std::string("--each: ") + line.subcommand->name + " takes no text");
    std::string const input(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>{});
    int status = kExitOk;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        std::istringstream text(input.substr(start, end - start));
        // Each text is a document of its own, as it is run alone: no domain
        // of the text before carries into it.
        EtoJTranslator::fDomainsActivatedInPreviousSentences = DomainIDSet();
        Invocation invocation{line.options, line.arguments, text, std::cout, std::cerr};
        int textStatus = kExitFailure;
        try {
            textStatus = line.subcommand->run(invocation);
        } catch (UsageError const&) {
            throw;
        } catch (std::exception const& error) {
            // Given alone, the text would have ended the run here; the
            // texts after it still get theirs.
            std::cerr << "e2j: " << error.what() << "\n";
        }
        // Flushed a text at a time, so that a crash leaves the outputs
        // before it whole.
        std::cout << '\0' << std::flush;
        status = std::max(status, textStatus);
        start = end + 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> const arguments(argv + 1, argv + argc);
    try {
        CommandLine line = ParseCommandLine(arguments);
        if (line.help) {
            PrintUsage(std::cout);
            return kExitOk;
        }
        if (line.options.each) return RunEach(line);
        Invocation invocation{line.options, std::move(line.arguments), std::cin, std::cout, std::cerr};
        int const status = line.subcommand->run(invocation);
        std::cout.flush();
        return status;
    } catch (UsageError const& error) {
        std::cerr << "e2j: " << error.what() << "\n";
        PrintUsage(std::cerr);
        return kExitUsage;
    } catch (std::exception const& error) {
        std::cerr << "e2j: " << error.what() << "\n";
        return kExitFailure;
    }
}
