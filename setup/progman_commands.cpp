/*
 * Builds the command texts the installer sends to the Program Manager and reads such texts back.
 * formatCommandLine fills a Start Menu item's command line from its script key, the three builders
 * wrap a group, item or command line in brackets without quoting, and parseProgmanCommands hands
 * the whole text to a CommandReader. The reader walks the text once with a single position that
 * its methods share and move forward: readAll calls readCommand, which calls readParameter, with
 * take and skipBlanks below them. Any text it cannot read gives nothing rather than a partial
 * list.
 */
#include "setup/progman_commands.h"

namespace zx {

std::optional<std::string> formatCommandLine(std::string_view key, std::span<const std::string> texts)
{
    // The result is at least as long as the key less its conversions, so reserving the key's size
    // spares most reallocations.
    std::string out;
    out.reserve(key.size());
    // The index of the next unused text. Texts left over at the end are ignored, so {"C:\\A",
    // "extra"} with the key "%s\\A.EXE" gives "C:\\A\\A.EXE".
    std::size_t next = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '%') {
            out += key[i];
            continue;
        }
        // A "%" as the key's last character has no conversion after it, so the key is no command
        // line.
        if (i + 1 >= key.size()) return std::nullopt;
        const char conversion = key[++i];
        if (conversion == '%') {
            out += '%';
        } else if (conversion == 's' && next < texts.size()) {
            out += texts[next++];
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string createGroupCommand(std::string_view group) { return "[CreateGroup(" + std::string(group) + ")]"; }

std::string deleteItemCommand(std::string_view item) { return "[DeleteItem(" + std::string(item) + ")]"; }

std::string addItemCommand(std::string_view commandLine, std::string_view item)
{
    return "[AddItem(" + std::string(commandLine) + "," + std::string(item) + ")]";
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class CommandReader {
public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    // Blank or empty text gives an empty list, not nothing; one unreadable command anywhere
    // discards every command read before it.
    std::optional<std::vector<ProgmanCommand>> readAll()
    {
        std::vector<ProgmanCommand> commands;
        for (;;) {
            skipBlanks();
            if (pos_ == text_.size()) return commands;
            auto command = readCommand();
            if (!command) return std::nullopt;
            commands.push_back(std::move(*command));
        }
    }

private:
    std::optional<ProgmanCommand> readCommand()
    {
        if (!take('[')) return std::nullopt;
        skipBlanks();
        ProgmanCommand command;
        // The name stops at "(", "]" or a blank, so "[ CreateGroup (Zarnix) ]" reads as the name
        // "CreateGroup" with one parameter.
        while (pos_ < text_.size() && text_[pos_] != '(' && text_[pos_] != ']' && !isBlank(text_[pos_]))
            command.name += text_[pos_++];
        if (command.name.empty()) return std::nullopt;
        skipBlanks();
        // "()" gives one empty parameter, and "(a,)" gives "a" and "", because readParameter
        // always returns a value for unquoted text.
        if (take('(')) {
            for (;;) {
                auto parameter = readParameter();
                if (!parameter) return std::nullopt;
                command.parameters.push_back(std::move(*parameter));
                if (take(',')) continue;
                if (take(')')) break;
                return std::nullopt;
            }
            skipBlanks();
        }
        if (!take(']')) return std::nullopt;
        return command;
    }

    std::optional<std::string> readParameter()
    {
        skipBlanks();
        std::string value;
        // A quoted parameter has no escapes: it ends at the next double quote, and text without a
        // closing quote is no command.
        if (take('"')) {
            while (pos_ < text_.size() && text_[pos_] != '"') value += text_[pos_++];
            if (!take('"')) return std::nullopt;
            skipBlanks();
            return value;
        }
        // Parentheses nest only in unquoted text. In "Zarnix (Demo))" the first ")" brings depth
        // back to 0 and is kept, and the second one ends the parameter. An unclosed "(" takes the
        // rest of the text, and readCommand then finds neither "," nor ")".
        int depth = 0;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (depth == 0 && (c == ',' || c == ')')) break;
            if (c == '(') ++depth;
            if (c == ')') --depth;
            value += c;
            ++pos_;
        }
        while (!value.empty() && isBlank(value.back())) value.pop_back();
        return value;
    }

    // Moves past `c` only when it is the current character; at the end of the text it reports
    // false.
    bool take(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<std::vector<ProgmanCommand>> parseProgmanCommands(std::string_view text)
{
    return CommandReader(text).readAll();
}

} // namespace zx
