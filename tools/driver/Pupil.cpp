/*
 * Works through the reading questions by comparing what the window shows with the packed content.
 * LookUp matches the title, the question and the options to a record, Fill turns the record's key
 * into positions on screen and taps, drags or types accordingly, and Answer adds the check and the
 * wait for its result. Read strings these together from opening to leaving. The records live in
 * one list that is loaded on first use and shared by all pupils.
 */
#include "driver/Pupil.h"

#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"

namespace {

using Texts = std::vector<std::string>;

const Json& Passages() {
    // Stays loaded until the program ends. LookUp hands out references into it, so it must not be
    // reloaded or changed afterwards.
    static const Json passages = [] {
        Json all = Json::array();
        // The bank's passages, and the campaign's in their bands; the world's description is no passage.
        for (const char* folder : {"content/questions", "content/campaign"}) {
            for (const auto& file : std::filesystem::directory_iterator(Application::SharedFolder() / folder)) {
                if (file.path().filename() == "world.json") continue;
                for (const Json& passage : ParseJson(ReadFile(file).value_or(""))) all.push_back(passage);
            }
        }
        return all;
    }();
    return passages;
}

Ref<Object> Part(const std::string& path) {
    return Object::Root().Find("QuestionWindow/" + path);
}

std::string TextOf(const std::string& path) {
    const Ref<Object> part = Part(path);
    return part ? part->GetOrAdd<Label>()->Text() : "";
}

Texts ShownOptions() {
    Texts options;
    // The size so far is also the next number to look for: with Answer0 to Answer2 present, the
    // search for Answer3 ends the loop. The names must therefore run from 0 without a gap.
    while (Part(fmt::format("Answer{}", options.size())))
        options.push_back(TextOf(fmt::format("Answer{}/Text", options.size())));
    return options;
}

Texts WrittenOptions(const Json& question) {
    Texts options;
    // An open question yields an empty list, which agrees with a window that shows no answers.
    if (question.at("type") != "Open-Ended")
        for (const std::string option : question.at("options")) options.push_back(Markup::Strip(option));
    return options;
}

/// The server shuffles the options, so the key is carried over by their words.
std::vector<int> KeyOnScreen(const Json& question) {
    const Texts shown = ShownOptions();
    const Texts written = WrittenOptions(question);
    std::vector<int> key;
    // If A, B, C are written, the key is [2, 0] and the screen shows C, A, B, the result is [0,
    // 1]. The key's order is kept, because Arrange and Link depend on it. An option that is not
    // shown would give the number of options, one past the last card.
    for (const int index : question.at("correct"))
        key.push_back(int(std::ranges::find(shown, written.at(index)) - shown.begin()));
    return key;
}

std::string Card(int index) {
    return fmt::format("#Answer{}/Card", index);
}

} // namespace

void Pupil::Read(int questions) {
    Open();
    for (int left = questions; left > 0; --left) {
        Answer();
        // Next is skipped after the last answer, since Leave closes the window from there.
        if (left > 1) Next();
    }
    Leave();
}

void Pupil::Open() {
    driver.Tap("#Read");
    driver.Until("#QuestionWindow");
}

bool Pupil::Answer(bool rightly) {
    constexpr float ButtonPopsUpSeconds = 0.4f;
    driver.Until("#QuestionWindow");
    // Looked up before anything is tapped. The reference stays good after the window has gone,
    // because it points into the loaded list.
    const Json& question = LookUp();
    Fill(question, rightly);
    Check();
    // Either sign will do: another question is on offer, or the window has closed by itself. The
    // wait is limited to WaitUntil's default of 60 seconds of game time.
    if (!driver.WaitUntil([&] { return driver.Shows("#Button-Next") || !SeesQuestion(); }))
        throw Driver::Failure("the answer was never taken");
    driver.Wait(ButtonPopsUpSeconds);
    return rightly || question.at("type") == "Open-Ended";
}

void Pupil::Next() {
    constexpr float NoDoubleClickSeconds = 0.2f;
    driver.Tap("#Button-Next");
    driver.Until("#QuestionWindow");
    driver.Wait(NoDoubleClickSeconds);
}

void Pupil::TakeWeeklyReward() {
    // Returns at once when there is no reward, so Leave can call this without knowing whether one
    // is due.
    if (!driver.Shows("#SummerRewardWindow")) return;
    driver.Until("#SummerRewardWindow/Close");
    driver.Tap("#SummerRewardWindow/Close");
    driver.UntilGone("#SummerRewardWindow");
}

void Pupil::Leave() {
    // Answer also accepts a window that closed by itself. Then there is no question left to close,
    // only perhaps a reward.
    if (!SeesQuestion()) return TakeWeeklyReward();
    driver.Tap("#Button-Close");
    driver.UntilGone("#QuestionWindow");
    // The reward's window opens on the next frame.
    driver.Wait(0.1f);
    TakeWeeklyReward();
}

const Json& Pupil::LookUp() const {
    const std::string title = TextOf("Panel-Passage/Title");
    const std::string asked = TextOf("Panel-Question/ReadingParagraph");
    const Texts options = ShownOptions();
    for (const Json& passage : Passages()) {
        if (passage.at("name") != title) continue;
        for (const Json& question : passage.at("questions")) {
            // Titles and wording may repeat, so the options must agree too, in any order because
            // they are shuffled. The first record that fits is returned.
            if (Markup::Strip(question.at("text").at(0).get<std::string>()) == asked &&
                std::ranges::is_permutation(WrittenOptions(question), options))
                return question;
        }
    }
    throw Driver::Failure(fmt::format("the bank has no question \"{}\" on \"{}\"", asked, title));
}

void Pupil::Fill(const Json& question, bool rightly) {
    // The window shows either the passage or the question, and the answers can be reached only on
    // the question's side.
    if (!driver.Shows("#Panel-Question")) driver.Tap("#Button-Passage");
    const std::string type = question.at("type");
    if (type == "Open-Ended") return driver.Fill("#Writing", "I liked the ending.");

    std::vector<int> key = KeyOnScreen(question);
    if (type == "Drag and Drop" || type == "Pair") {
        // Exchanging the ends spoils the order while using the same cards: [2, 0, 1] becomes [1,
        // 0, 2].
        if (!rightly) std::swap(key.front(), key.back());
        return type == "Pair" ? Link(key) : Arrange(key);
    }
    if (!rightly) {
        // Finds the lowest number outside the key and puts it in place of the last one: [0, 2]
        // becomes [0, 1], so as many cards are tapped as for a right answer.
        int wrong = 0;
        while (std::ranges::count(key, wrong)) ++wrong;
        key.back() = wrong;
    }
    for (const int index : key) driver.Tap(Card(index));
}

void Pupil::Arrange(const std::vector<int>& order) {
    constexpr float CardsSettleSeconds = 0.2f;
    // Fills the places from the top, so those above `place` are already final and are not touched
    // again. For the order [2, 0, 1] with the cards lying 0, 1, 2, card 2 is dragged from slot 2
    // to slot 1 and then to slot 0.
    for (int place = 0; place < std::ssize(order); ++place) {
        // Asks the object tree each time, because every drag changes which slot holds the card.
        const auto isIn = [&](int slot) { return bool(Part(fmt::format("Slot{}/Answer{}", slot, order[place]))); };
        for (int slot = int(order.size()) - 1; slot > place; --slot) {
            if (!isIn(slot)) continue;
            // One step at a time, because only neighbours are sure to be in sight together.
            const std::string above = fmt::format("#Slot{}/Card", slot - 1);
            // Called only for its scrolling. The two positions in the next statement should then
            // be in sight already, as a scroll for one would shift the point measured for the
            // other.
            driver.Locate(fmt::format("#Slot{}/Swap", slot - 1));
            driver.Drag(driver.Locate(Card(order[place])), driver.Locate(above));
            driver.Wait(CardsSettleSeconds);
        }
    }
}

void Pupil::Link(const std::vector<int>& partners) {
    for (int left = 0; const int right : partners) {
        // The left cards have the even numbers and each entry names the partner of the next one:
        // [3, 1] taps 0, 3, 2, 1.
        driver.Tap(Card(std::exchange(left, left + 2)));
        driver.Tap(Card(right));
    }
}
