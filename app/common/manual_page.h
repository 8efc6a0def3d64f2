#pragma once
// A roff manual page written from a CLI11 command line's own definitions (its options, their
// value names and help texts, its subcommands), so `man` and `--help` never drift apart.

#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// What the page says around the options.
struct ManualPageText {
    std::string program;  // "beads"
    std::string section;  // "6", games
    std::string version;
    std::string summary;                                     // the NAME line after the dash
    std::vector<std::string> description;                    // paragraphs
    std::vector<std::pair<std::string, std::string>> files;  // path, what it is
    std::vector<std::string> seeAlso;                        // "xvfb-run(1)"
};

class ManualPage {
public:
    static std::string Write(const CLI::App& cli, const ManualPageText& text);
    // Text made safe for roff: backslashes and dashes escaped, no line starting with a control
    // character.
    static std::string Escape(const std::string& text);
};

}  // namespace app
