/*
 * Checks the roff manual page that ManualPage::Write builds from a CLI11 command tree and a
 * ManualPageText, and the escaping used in it. A small hand-made command tree pins exact pieces of
 * the page and their order. Then the page of the real command line is held against the real help
 * output, so that an option the help lists cannot be left out of the page. The expected strings
 * are C++ literals, where a doubled backslash stands for a single one in the page.
 */
#include "app/common/manual_page.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <regex>
#include <set>

#include "app/common/launch_plan.h"

namespace app {
namespace {

ManualPageText Text() {
    ManualPageText text;
    text.program = "demo";
    text.section = "6";
    text.version = "1.2.3";
    text.summary = "a demo";
    text.description = {"First paragraph.", "Second paragraph."};
    text.files = {{"/usr/share/demo", "Its data."}};
    text.seeAlso = {"man(1)"};
    return text;
}

TEST(ManualPage, EscapesWhatRoffWouldReadAsCommands) {
    struct Case {
        std::string text, escaped;
    };
    // Hyphens and backslashes are escaped wherever they stand, but a dot or an apostrophe only at
    // the start of a line, since roff takes the line for a request there. The fifth row shows that
    // a line start inside the text counts too, the last that the same characters in mid-line stay
    // as they are.
    std::vector<Case> cases = {
        {"--data-dir", "\\-\\-data\\-dir"},
        {"a\\b", "a\\eb"},
        {".starts with a dot", "\\&.starts with a dot"},
        {"'quoted", "\\&'quoted"},
        {"line\n.next", "line\n\\&.next"},
        {"mid.dot and it's", "mid.dot and it's"},
    };
    for (const Case& c : cases) EXPECT_EQ(ManualPage::Escape(c.text), c.escaped) << c.text;
}

TEST(ManualPage, ListsEveryShownOptionWithItsValueAndEverySubcommand) {
    CLI::App cli{"Demo"};
    std::string dir;
    bool flag = false;
    int count = 0;
    cli.add_option("--dir", dir, "Where it goes")->type_name("DIR");
    cli.add_flag("--loud", flag, "Says more");
    // An empty group name hides an option from CLI11's help; the page has to leave it out as well.
    cli.add_flag("--secret", flag, "Not shown")->group("");
    CLI::App* sub = cli.add_subcommand("go", "Goes somewhere");
    sub->add_option("--times", count, "How often")->type_name("N");

    std::string page = ManualPage::Write(cli, Text());
    // Searching backwards from position 0 can match only at the very start, so the page must open
    // with this line.
    EXPECT_EQ(page.rfind(".TH DEMO 6 ", 0), 0u);
    EXPECT_NE(page.find("demo \\- a demo"), std::string::npos);
    EXPECT_NE(page.find("\\fB\\-\\-dir\\fR \\fIDIR\\fR\nWhere it goes"), std::string::npos);
    EXPECT_NE(page.find("\\fB\\-\\-loud\\fR\nSays more"), std::string::npos);
    EXPECT_EQ(page.find("secret"), std::string::npos);
    EXPECT_NE(page.find(".SH \"DEMO GO\"\nGoes somewhere"), std::string::npos);
    EXPECT_NE(page.find("\\fB\\-\\-times\\fR \\fIN\\fR\nHow often"), std::string::npos);
    // The subcommand's options come after its heading, not among the program's.
    EXPECT_GT(page.find("\\-\\-times"), page.find(".SH \"DEMO GO\""));
    EXPECT_NE(page.find("First paragraph.\n.PP\nSecond paragraph."), std::string::npos);
    EXPECT_NE(page.find(".SH FILES\n.TP\n\\fI/usr/share/demo\\fR\nIts data."), std::string::npos);
    EXPECT_NE(page.find(".SH \"SEE ALSO\"\nman(1)"), std::string::npos);
}

// The long option names in a text ("--data-dir" gives "data-dir").
std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> names;
    // A name needs a lower-case letter straight after the two hyphens and ends at the first
    // character that is neither such a letter nor a hyphen.
    std::regex option("--([a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str(1));
    return names;
}

TEST(ManualPage, TheGamesPageHoldsEveryOptionItsHelpLists) {
    std::string page = LaunchPlan::ManualPage(Text());
    // The page writes a hyphen as a backslash and a hyphen; these are turned back first, or the
    // pattern in LongOptions would find no names.
    std::set<std::string> inPage = LongOptions(std::regex_replace(page, std::regex(R"(\\-)"), "-"));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"run", "--help"},
          std::vector<std::string>{"import", "--help"}}) {
        std::string help = LaunchPlan::Parse(args).output();
        std::set<std::string> inHelp = LongOptions(help);
        // With no names found, the loop below would check nothing and the test would pass.
        ASSERT_FALSE(inHelp.empty()) << help;
        for (const std::string& name : inHelp)
            EXPECT_TRUE(inPage.count(name)) << "--" << name << " is missing from the page";
    }
    // The same option takes a value in one place and none in the other; a line break right after
    // the closing font change shows that no value follows.
    EXPECT_NE(page.find("\\fB\\-\\-autoplay\\fR \\fIN\\fR"), std::string::npos);  // run's
    EXPECT_NE(page.find("\\fB\\-\\-autoplay\\fR\n"), std::string::npos);          // the window's
    EXPECT_NE(page.find("\\fB\\-\\-refuse\\-alike\\fR\n"), std::string::npos);  // import's
}

}  // namespace
}  // namespace app
