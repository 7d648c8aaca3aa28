/*
 * Turns passages written as text files into checked Passage values, and those into JSON for the
 * game. ParsePassage cuts a source into header, text and questions; a question then goes through
 * ReadHeading, ReadOption for its lines, and Complete, which checks it and gives it its final
 * shape. LoadBank and LoadCampaign do this for whole folders and share a map from id to file
 * between the folders, so that a clash of ids is refused. The bank must be loaded before the
 * campaign, whose ids are checked against it.
 */
#include "pack/questions/Passage.h"

#include "engine/text/Strings.h"

#include <set>

namespace pack {
namespace {

/// A question's id is its passage's id followed by two digits, and fits 32 bits.
constexpr int QuestionIdsPerPassage = 100;
// Ids run from 1 to 20,000,000, so the largest question id is 20,000,000 * 100 + 99 =
// 2,000,000,099, still below the 2,147,483,647 that a signed 32-bit number holds. Raising either
// constant can break that.
constexpr unsigned PassageIds = 20'000'000;

/// A bank passage is known by its file's name alone, so that it keeps its id when it moves to another grade. The
/// campaign's bands share their levels' names, so there the folder counts too.
int PassageId(const fs::path& file) {
    // The path must be relative to the content folder, as its first part decides the case:
    // "questions/3/fox.txt" gives "fox", while "campaign/1-2/07-fox.txt" gives
    // "campaign/1-2/07-fox".
    const std::string name = file.begin()->string() == "questions"
                                 ? file.stem().string()
                                 : (file.parent_path() / file.stem()).generic_string();
    // This is the 32-bit FNV-1a hash. It is written out because std::hash may differ between
    // standard libraries, and another hash would give the passages new ids. The unsigned
    // arithmetic wraps by definition.
    std::uint32_t hash = 2166136261;
    for (unsigned char letter : name) hash = (hash ^ letter) * 16777619;
    return static_cast<int>(1 + hash % PassageIds);
}

struct Line {
    int number;
    std::string text;
};

// Gives the line's number in the source as the context of whatever the work refuses.
template <class Work>
void AtLine(const Line& line, Work work) {
    Within(fmt::format("line {}", line.number), work);
}

// Cuts at the first separator, so later ones stay in the second half: "title: Fox: a tale" gives
// "title" and "Fox: a tale". Both halves are trimmed, and either may be empty, which is left to
// the caller to check.
std::pair<std::string, std::string> SplitOnce(const std::string& text, std::string_view separator) {
    const size_t at = text.find(separator);
    Require(at != std::string::npos, "expected \"{}\" in \"{}\"", separator, text);
    return {Trim(text.substr(0, at)), Trim(text.substr(at + separator.size()))};
}

// A key given twice keeps its last value. Missing keys are not noticed here; ParsePassage checks
// the finished passage for those it needs.
void ReadHeaderLine(Passage& passage, const std::string& line) {
    const auto [key, value] = SplitOnce(line, ":");
    const std::map<std::string, std::string*> fields = {{"title", &passage.title},
                                                        {"genre", &passage.genre},
                                                        {"picture", &passage.picture},
                                                        {"caption", &passage.caption}};
    Require(fields.contains(key), "expected title, genre, picture or caption, then an empty line");
    *fields.at(key) = value;
}

/// A line that starts with "## " is a heading, a paragraph of its own in bold.
std::string JoinText(std::span<const Line> lines, bool keepBreaks) {
    std::string text;
    // What to put before the next plain line. It is written only when such a line follows, so
    // blank lines at the start or end leave no trace and several in a row make one paragraph
    // break. The lines "A", "B", "", "C" become "A B", a break, and "C"; with keepBreaks, A and B
    // stay on two lines.
    std::string_view gap;
    for (const Line& line : lines) {
        if (IsBlank(line.text)) {
            gap = text.empty() ? "" : "\n\n";
            continue;
        }
        if (line.text.starts_with("## ")) {
            // A heading brings its own break in place of the pending gap, so it stands apart even
            // when no blank line surrounds it in the source.
            text.append(text.empty() ? "" : "\n\n").append("<b>" + Trim(line.text.substr(3)) + "</b>");
            gap = "\n\n";
            continue;
        }
        text.append(gap).append(Trim(line.text));
        gap = keepBreaks ? "\n" : " ";
    }
    return text;
}

Question ReadHeading(const std::string& line) {
    // Reads "? choice, detail: What did it eat?". The colon is split off before the comma, so the
    // question's text may hold both signs, but a type or skill cannot hold a colon.
    const auto [kind, text] = SplitOnce(line.substr(1), ":");
    const auto [typeName, skill] = SplitOnce(kind, ",");
    const auto type = std::ranges::find(QuestionTypes, typeName, &QuestionTypeNames::written);
    Require(type != QuestionTypes.end(), "there is no question type \"{}\"", typeName);
    Require(std::ranges::count(Skills, skill) > 0, "there is no skill \"{}\"", skill);
    Require(!text.empty(), "the question has no text");
    return {.type = type->type, .skill = skill, .text = text};
}

/// A highlight question's lines as written: "> Then it dug in [the snow]." and "at least: 1". The brackets are read
/// when the question is complete.
void ReadHighlightLine(Question& question, const std::string& line) {
    if (line.starts_with("at least:")) {
        const auto [key, count] = SplitOnce(line, ":");
        // atoi gives 0 for text without a number and ignores what follows one. Writing the number
        // back and comparing refuses "2x" and "02" as well. Whether there are that many phrases is
        // checked in MarkHighlight.
        question.atLeast = std::atoi(count.c_str());
        Require(question.atLeast > 0 && std::to_string(question.atLeast) == count, "\"at least\" takes a count");
        return;
    }
    Require(line.starts_with("> "), "a highlight question shows a text after \"> \"");
    question.options.push_back(Trim(line.substr(2)));
}

/// The game splits the texts into words at spaces and lets the child tap them; neighbouring taps make one phrase.
/// So brackets mark whole words, and two right phrases must have a word between them.
void MarkHighlight(Question& question) {
    Require(!question.options.empty(), "needs a text to tap after \"> \"");
    // These and the open bracket carry on from one text to the next, because positions count
    // across all texts. So a phrase at the end of one text touches a phrase at the start of the
    // next. lastWordPhrase is -1 before the first word and after a wrong word.
    int words = 0, phrases = 0, lastWordPhrase = -1;
    bool open = false;
    for (std::string& option : question.options) {
        std::vector<std::string> shown;
        for (const std::string& written : Split(option, ' ')) {
            std::string word;
            bool inside = false, outside = false;
            for (char letter : written) {
                if (letter == '[' || letter == ']') {
                    // An opening bracket is accepted only while none is open, and a closing one
                    // only while one is, so brackets cannot nest.
                    Require((letter == '[') != open, "\"{}\" without its pair", letter);
                    open = letter == '[';
                    phrases += open;
                    continue;
                }
                word += letter;
                // Only letters and digits decide where a word lies, so in "snow]." the full stop
                // outside the bracket does not split the word. The cast is needed because isalnum
                // is undefined for negative values.
                if (std::isalnum(static_cast<unsigned char>(letter))) (open ? inside : outside) = true;
            }
            // Double spaces and brackets that stand alone leave no word. Counting them would shift
            // the positions of all later words.
            if (word.empty()) continue;
            Require(!(inside && outside), "a bracket splits the word \"{}\"", word);
            // A word without letters or digits, such as a dash, belongs to the phrase if the
            // bracket is open after it. In "Then it dug in [the snow]." the right words are 4 and
            // 5.
            const bool right = inside || (open && !outside);
            const int phrase = right ? phrases : -1;
            Require(!right || lastWordPhrase == -1 || lastWordPhrase == phrase,
                    "two right phrases touch before \"{}\", so the child's taps would make them one", word);
            if (right) question.correct.push_back(words);
            lastWordPhrase = phrase;
            shown.push_back(word);
            ++words;
        }
        // The text is stored without brackets and with single spaces, the form in which
        // RequireQuoted looks for it in the passage.
        option = Join(shown, " ");
    }
    Require(!open, "a \"[\" is not closed");
    Require(!question.correct.empty(), "marks no right words in [brackets]");
    Require(question.correct.size() < static_cast<size_t>(words), "marks every word right");
    // The limit is the number of phrases, not of words: one phrase of three words allows at most
    // 1. A count of 0, where none was written, passes.
    Require(question.atLeast <= phrases, "asks for at least {} of its {} right phrases", question.atLeast, phrases);
}

void ReadOption(Question& question, const std::string& line) {
    const int index = static_cast<int>(question.options.size());
    Require(question.type != QuestionType::Open, "an open question has no options");
    if (question.type == QuestionType::Highlight) return ReadHighlightLine(question, line);
    if (question.type == QuestionType::Pair) {
        const auto [left, right] = SplitOnce(line, " = ");
        // Pairs lie flat, left then right, and the position of the right side is what counts as
        // correct. Two pairs give four options and the correct positions 1 and 3, so the size of
        // correct is the number of pairs.
        question.options.insert(question.options.end(), {left, right});
        question.correct.push_back(index + 1);
        return;
    }
    const auto [mark, text] = SplitOnce(line, " ");
    if (question.type == QuestionType::Order)
        Require(mark == fmt::format("{}.", index + 1), "expected \"{}.\"", index + 1);
    else
        Require(mark == "+" || mark == "-", "an option starts with + (right) or - (wrong)");
    question.options.push_back(text);
    // Steps of an order question are written in their right order, so they are marked correct too,
    // giving 0, 1, 2 and so on.
    if (mark != "-") question.correct.push_back(index);
}

// Runs once all lines of a question are read, as the counts mean nothing before. Options must
// differ for every type; for pairs this covers both sides together.
void Complete(Question& question) {
    const size_t options = question.options.size(), right = question.correct.size();
    Require(std::set(question.options.begin(), question.options.end()).size() == options, "two options are the same");
    switch (question.type) {
    case QuestionType::Choice:
        Require(right == 1 && options >= 3 && options <= 4, "needs 3 or 4 options, of which one is right");
        break;
    case QuestionType::SelectAll:
        Require(right >= 2 && options > right && options <= 6, "needs two right options, a wrong one, and at most 6");
        break;
    case QuestionType::Order: Require(options >= 3 && options <= 5, "needs 3 to 5 steps"); break;
    case QuestionType::Pair: Require(right >= 2 && right <= 4, "needs 2 to 4 pairs"); break;
    case QuestionType::TrueFalse:
        Require(right == 1 && options == 1 && (question.options[0] == "True" || question.options[0] == "False"),
                "needs \"+ True\" or \"+ False\"");
        // The source names just the right answer, and both are offered: "+ False" becomes the
        // options True and False with position 1 correct. correct must be set first, since it is
        // worked out from the option that the next line replaces.
        question.correct = {question.options[0] == "True" ? 0 : 1};
        question.options = {"True", "False"};
        break;
    case QuestionType::Open:
        question.options = {""};
        question.correct = {0};
        break;
    case QuestionType::Highlight: MarkHighlight(question); break;
    }
}

std::string OneSpaced(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return Join(SplitNonEmpty(text, ' '), " ");
}

/// The child taps words of the passage itself, so what a highlight question shows is quoted from it.
void RequireQuoted(const Passage& passage) {
    // With line breaks turned into spaces, a quote may run over the end of a line or paragraph. It
    // cannot run from a heading into the text, because the markup stands between them.
    const std::string text = OneSpaced(passage.text);
    for (const Question& question : passage.questions)
        for (const std::string& shown :
             question.type == QuestionType::Highlight ? question.options : std::vector<std::string>())
            Require(Contains(text, shown), "\"{}\" shows words that the passage does not have: \"{}\"", question.text,
                    shown);
}

bool StartsQuestion(const Line& line) {
    return line.text.starts_with('?');
}

std::vector<Question> ReadQuestions(std::span<const Line> written) {
    // Indented lines continue the line above and are joined first, so that a long heading or
    // option reaches its reader whole, under the number of its first line. The first line must not
    // be indented; ParsePassage ensures this by starting the span at a "?".
    std::vector<Line> lines;
    for (const Line& line : written) {
        if (IsBlank(line.text)) continue;
        if (line.text.starts_with(' '))
            lines.back().text += " " + Trim(line.text);
        else
            lines.push_back(line);
    }

    std::vector<Question> questions;
    for (auto line = lines.begin(); line != lines.end();) {
        const Line& heading = *line;
        AtLine(heading, [&] { questions.push_back(ReadHeading(heading.text)); });
        for (++line; line != lines.end() && !StartsQuestion(*line); ++line)
            AtLine(*line, [&] { ReadOption(questions.back(), line->text); });
        // Faults of the question as a whole are reported at its heading. The reference to the
        // heading holds because lines no longer changes in this loop.
        AtLine(heading, [&] { Complete(questions.back()); });
    }
    return questions;
}

} // namespace

Passage ParsePassage(const fs::path& file, std::string_view source) {
    std::vector<Line> lines;
    for (int number = 0; const std::string& text : Split(source, '\n')) {
        // Counted before comments are dropped, so that the numbers in messages match the source.
        // Trimming the end makes a line of spaces empty, which the end of the header depends on.
        ++number;
        // A comment starts with "#"; a heading with "## ".
        if (!text.starts_with('#') || text.starts_with("## ")) lines.push_back({number, TrimEnd(text)});
    }
    // Must come before JoinText and the caption add markup of their own.
    for (const Line& line : lines)
        AtLine(line, [&] { Require(!Contains(line.text, "<"), "the game would read \"<\" as markup"); });

    Passage passage{.id = PassageId(file), .file = file};
    auto line = lines.begin();
    for (; line != lines.end() && !line->text.empty(); ++line)
        AtLine(*line, [&] { ReadHeaderLine(passage, line->text); });
    // The text runs up to the first line that starts with "?". Without such a line the questions
    // come out empty and are refused below.
    const auto firstQuestion = std::find_if(line, lines.end(), StartsQuestion);
    passage.text = JoinText({line, firstQuestion}, passage.genre == "poem" || passage.genre == "play");
    passage.questions = ReadQuestions({firstQuestion, lines.end()});
    // The picture is shown above the text, so its caption opens the text.
    Require(passage.caption.empty() || !passage.picture.empty(), "a caption needs a picture");
    if (!passage.caption.empty()) passage.text = "<i>" + passage.caption + "</i>\n\n" + passage.text;

    Require(!passage.title.empty(), "needs a title");
    Require(std::ranges::count(Genres, passage.genre) > 0, "the genre is story, non-fiction, poem or play");
    Require(!passage.text.empty(), "needs a text");
    // At 100 questions, the last would take an id outside its passage's two digits.
    Require(!passage.questions.empty() && passage.questions.size() < QuestionIdsPerPassage, "needs 1 to {} questions",
            QuestionIdsPerPassage - 1);
    // Needs the finished text, caption included, and the options as MarkHighlight has cleaned
    // them.
    RequireQuoted(passage);
    return passage;
}

namespace {

using FilesById = std::map<int, fs::path>;

/// The passages of one folder, with their pictures checked and their ids unique among all that `files` holds.
std::vector<Passage> LoadFolder(const fs::path& contentFolder, const fs::path& folder, FilesById& files) {
    std::vector<Passage> passages;
    for (const fs::path& path : FilesBelow(contentFolder / folder)) {
        if (path.extension() != ".txt") continue;
        // The relative path keeps ids the same wherever the content folder lies, and gives
        // PassageId the first part that it tests.
        const fs::path file = path.lexically_relative(contentFolder);
        Within(file.string(), [&] {
            const Passage& passage = passages.emplace_back(ParsePassage(file, ReadFile(path)));
            // emplace leaves an existing entry alone, so on a clash the other file can be named.
            // "fox.txt" in grades 2 and 3 clashes, as would two names with the same hash.
            const auto [other, isNew] = files.emplace(passage.id, file);
            Require(isNew, "its name gives the same id as {}; rename it", other->second.string());
            Require(passage.picture.empty() || fs::is_regular_file(path.parent_path() / passage.picture),
                    "there is no picture {}", passage.picture);
        });
    }
    Require(!passages.empty(), "{}: has no passage", folder.string());
    return passages;
}

FilesById FilesOf(const Bank& bank) {
    FilesById files;
    for (const auto& [grade, passages] : bank)
        for (const Passage& passage : passages) files.emplace(passage.id, passage.file);
    return files;
}

/// A campaign file is named after its level: "07-the-river-crossing.txt".
int LevelOfName(const std::string& name) {
    // A name without the number gets level 0, which the range check then refuses along with "00-"
    // and "25-".
    const bool numbered = name.size() > 3 && std::isdigit(name[0]) && std::isdigit(name[1]) && name[2] == '-';
    const int level = numbered ? std::stoi(name.substr(0, 2)) : 0;
    Require(level >= 1 && level <= CampaignLevels, "the name starts with its level, 01 to {}, and \"-\"",
            CampaignLevels);
    return level;
}

} // namespace

Bank LoadBank(const fs::path& contentFolder) {
    Bank bank;
    FilesById files;
    for (int grade = 1; grade <= TopGrade; ++grade)
        bank[grade] = LoadFolder(contentFolder, fs::path("questions") / std::to_string(grade), files);
    return bank;
}

Campaign LoadCampaign(const fs::path& contentFolder, const Bank& bank) {
    Campaign campaign;
    // Starts from the bank's ids and grows with each band, so ids are unique over the bank and all
    // bands.
    FilesById files = FilesOf(bank);
    for (std::string_view band : Bands) {
        const fs::path folder = fs::path("campaign") / band;
        std::vector<Passage> passages = LoadFolder(contentFolder, folder, files);
        for (Passage& passage : passages)
            passage.level = Within(passage.file.string(), [&] { return LevelOfName(passage.file.stem().string()); });
        std::ranges::sort(passages, {}, &Passage::level);
        // After sorting, level n belongs at position n - 1. A higher level there means that n is
        // missing; a lower one is a repeat. Levels 1, 3 stop with "no level 2", and 1, 2, 2, 3
        // with "level 2 twice".
        for (int level = 1; level <= CampaignLevels; ++level) {
            const auto at = static_cast<size_t>(level - 1);
            Require(at < passages.size() && passages[at].level <= level, "{}: has no level {}", folder.string(), level);
            Require(passages[at].level == level, "{}: has level {} twice", folder.string(), passages[at].level);
        }
        // The first 24 positions are right by now, and LevelOfName allows nothing higher, so a
        // surplus passage can only be another level 24.
        Require(passages.size() == CampaignLevels, "{}: has level {} twice", folder.string(), CampaignLevels);
        campaign.emplace(band, std::move(passages));
    }
    return campaign;
}

std::string PicturePath(const Passage& passage) {
    if (passage.picture.empty()) return "";
    // The bank's pictures lie side by side; the campaign's bands each have their own folder.
    const fs::path folder = passage.file.parent_path();
    // "questions/3/fox.txt" with a PNG gives "passages/fox.png", and "campaign/1-2/07-fox.txt"
    // gives "passages/campaign/1-2/07-fox.png". The name is the passage's, and just the extension
    // comes from the picture. Leaving out the grade is possible because LoadFolder refuses equal
    // names in the bank.
    const fs::path below = folder.parent_path() == "questions" ? fs::path() : folder;
    return (fs::path("passages") / below / passage.file.stem()).generic_string() +
           fs::path(passage.picture).extension().string();
}

Json PassageToWire(const Passage& passage) {
    // Highlight questions are kept apart, because only the older question window can ask them.
    Json questions = Json::array(), highlights = Json::array();
    for (size_t at = 0; at < passage.questions.size(); ++at) {
        const Question& question = passage.questions[at];
        // The number comes from the place among all questions, highlights included, so ids stay
        // unique over both lists: the third question of passage 123 is 12303. Reordering questions
        // in the source therefore changes their ids.
        Json wire = {{"id", passage.id * QuestionIdsPerPassage + static_cast<int>(at) + 1},
                     {"type", std::ranges::find(QuestionTypes, question.type, &QuestionTypeNames::type)->wire},
                     {"skill", question.skill},
                     {"text", Json::array({question.text})},
                     {"options", question.options},
                     {"correct", question.correct}};
        if (question.atLeast > 0) wire["atLeast"] = question.atLeast;
        (question.type == QuestionType::Highlight ? highlights : questions).push_back(std::move(wire));
    }
    Json wire = {{"id", passage.id},       {"name", passage.title},           {"text", passage.text},  {"citation", ""},
                 {"genre", passage.genre}, {"picture", PicturePath(passage)}, {"questions", questions}};
    if (!highlights.empty()) wire["highlights"] = highlights;
    // Bank passages have level 0 and are sent without this key.
    if (passage.level > 0) wire["level"] = passage.level;
    return wire;
}

} // namespace pack
