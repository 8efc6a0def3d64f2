/*
 * Builds a roff manual page as text by walking a CLI11 command line. ManualPage::Write puts the
 * sections into one stream in order: the command's own options first, then a section for each
 * subcommand, with WriteOptions serving both. Escape works on the single pieces of text, since
 * running it over the finished page would turn the page's own markup into plain text.
 */
#include "app/common/manual_page.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace app {

namespace {
// Changes only ASCII a to z, whatever the locale, so the bytes of other UTF-8 letters pass
// through.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

// "INT:NONNEGATIVE" names the value INT; what follows the colon is the check's own wording.
std::string ValueName(const CLI::Option& option) {
    std::string name = option.get_type_name();
    // With no colon, find gives npos and substr keeps the whole name.
    return name.substr(0, name.find(':'));
}

// "-h, --help" in bold, then the value's name in italics when the option takes one.
std::string OptionTag(const CLI::Option& option) {
    std::vector<std::string> names;
    for (const std::string& name : option.get_snames()) names.push_back("-" + name);
    for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
    std::string tag;
    for (const std::string& name : names)
        tag += (tag.empty() ? "" : ", ") + std::string("\\fB") + ManualPage::Escape(name) + "\\fR";
    // A flag takes no items, so its maximum is 0 and it gets no value name.
    if (option.get_items_expected_max() > 0) {
        std::string value = ValueName(option);
        if (!value.empty()) tag += " \\fI" + ManualPage::Escape(value) + "\\fR";
    }
    return tag;
}

void WriteOptions(std::ostringstream& page, const CLI::App& cli) {
    for (const CLI::Option* option : cli.get_options()) {
        // CLI11 hides an option by an empty group; a positional has no dashed name for OptionTag
        // to show.
        if (option->get_group().empty() || !option->nonpositional()) continue;  // hidden
        page << ".TP\n"
             << OptionTag(*option) << "\n"
             << ManualPage::Escape(option->get_description()) << "\n";
    }
}

std::vector<const CLI::App*> Subcommands(const CLI::App& cli) {
    // Given a filter, CLI11 looks through the defined subcommands; without one it returns only
    // those parsed from the arguments.
    return cli.get_subcommands([](const CLI::App*) { return true; });
}

void WriteSynopsis(std::ostringstream& page, const CLI::App& cli, const std::string& program) {
    page << ".SH SYNOPSIS\n.B " << ManualPage::Escape(program) << "\n[\\fIOPTIONS\\fR]\n";
    for (const CLI::App* sub : Subcommands(cli))
        page << ".br\n.B " << ManualPage::Escape(program + " " + sub->get_name())
             << "\n[\\fIOPTIONS\\fR]\n";
}
}  // namespace

// lineStart begins true and is set again after each newline, so a control character is guarded
// only where roff would obey it: ".5 a-b" becomes "\&.5 a\-b".
std::string ManualPage::Escape(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

std::string ManualPage::Write(const CLI::App& cli, const ManualPageText& text) {
    std::ostringstream page;
    page << ".TH " << Upper(text.program) << " " << text.section << " \"\" \""
         << Escape(text.program + " " + text.version) << "\" \"Games\"\n";
    page << ".SH NAME\n" << Escape(text.program) << " \\- " << Escape(text.summary) << "\n";
    WriteSynopsis(page, cli, text.program);
    page << ".SH DESCRIPTION\n";
    // The first paragraph follows .SH directly, so .PP goes only before the later ones.
    for (std::size_t i = 0; i < text.description.size(); ++i)
        page << (i ? ".PP\n" : "") << Escape(text.description[i]) << "\n";
    page << ".SH OPTIONS\n";
    WriteOptions(page, cli);
    for (const CLI::App* sub : Subcommands(cli)) {
        page << ".SH \"" << Upper(Escape(text.program + " " + sub->get_name())) << "\"\n"
             << Escape(sub->get_description()) << "\n";
        WriteOptions(page, *sub);
    }
    if (!text.files.empty()) {
        page << ".SH FILES\n";
        for (const auto& [path, what] : text.files)
            page << ".TP\n\\fI" << Escape(path) << "\\fR\n" << Escape(what) << "\n";
    }
    if (!text.seeAlso.empty()) {
        page << ".SH \"SEE ALSO\"\n";
        for (std::size_t i = 0; i < text.seeAlso.size(); ++i)
            page << (i ? ",\n" : "") << Escape(text.seeAlso[i]);
        page << "\n";
    }
    return page.str();
}

}  // namespace app
