/*
 * Holds the written content of the tutorial: the guide's lines, the starting places of the
 * characters, and the reading questions. One function per step builds an action with its
 * dialogues, and AuthoredTutorial puts the steps in playing order and adds the single experimental
 * step. AuthoredTutorialQuestions gives the passages and questions, each built by Ask. The order
 * of both lists matters, because steps and questions are picked by number.
 */
#include "tutorial/steps/AuthoredTutorial.h"

#include "engine/crypto/Base64.h"
#include "tutorial/steps/TutorialExperimentStepOneAction.h"
#include "tutorial/steps/TutorialStepFiveAction.h"
#include "tutorial/steps/TutorialStepFourAction.h"
#include "tutorial/steps/TutorialStepOneAction.h"
#include "tutorial/steps/TutorialStepSevenAction.h"
#include "tutorial/steps/TutorialStepSixAction.h"
#include "tutorial/steps/TutorialStepThreeAction.h"
#include "tutorial/steps/TutorialStepTwoAction.h"

namespace {

using Image = Common::TutImage;
// Shared by the dialogues, so the guide's name is the same in all of them.
constexpr auto Guide = "Vuzad";

TutorialStep StepOne() {
    // Designated initializers must follow the order in which the fields are declared, so a new
    // field goes in its declared place and not simply at the end.
    return {std::make_shared<TutorialStepOneAction>(
        TutorialStepOneFields{.timeUntilFirstZoomToVuzad = 4.5f,
                              .dialog = {.image = Image::Vuzad,
                                         .name = Guide,
                                         .sentences = {"Hello, <b>%@USERNAME</b>! I am Vuzad.",
                                                       "This is your haven. It is a little bit sleepy.",
                                                       "Here, <color=#2f7d32>reading</color> makes things grow!",
                                                       "Come with me. I will show you how."},
                                         .animations = {"wave", "talk", "talk", "cheer"}},
                              .vuzadStartingPosition = {25, 22},
                              .playerAvatarStartingPosition = {22, 25}})};
}

// Fills in the guide's picture and name, so a step gives just the lines and their animations. The
// dialogues here give one animation for each sentence; a sentence added to a dialogue needs an
// animation to keep the lists the same length. Left out, the animation list is empty.
DialogController::Dialog GuideSays(std::vector<std::string> sentences, std::vector<std::string> animations = {}) {
    return {
        .image = Image::Vuzad, .name = Guide, .sentences = std::move(sentences), .animations = std::move(animations)};
}

// The three dialogues follow the course of the step: what the tree and the well give, how reading
// brings more, and the gems once the resources have come.
TutorialStep StepTwo() {
    return {std::make_shared<TutorialStepTwoAction>(TutorialStepTwoFields{
        .dialog = GuideSays({"Look! Your haven has a Zodev tree and a Ridiravurev well.",
                             "They make the gold and the water that you build with."},
                            {"talk", "point"}),
        .getMoreResourcesDialog =
            GuideSays({"Do you want more? Then read!", "Each time you read and get it right, time moves on.",
                       "Tap the book and answer a question."},
                      {"talk", "talk", "point"}),
        .vuviroDialog = GuideSays({"Well done! You got Zodev and Ridiravurev.",
                                   "These shiny gems are VUviro. They are rare, so keep them safe!"},
                                  {"cheer", "talk"})})};
}

// The lines tell the player what to do, down to the number of questions to answer, so a change to
// the step's task needs a change to its words.
TutorialStep StepThree() {
    return {std::make_shared<TutorialStepThreeAction>(TutorialStepThreeFields{
        .dialog =
            GuideSays({"Your tree and your well are full again.", "Tap them both to collect."}, {"talk", "point"}),
        .buildTaleweaverDialog = GuideSays(
            {"Now let us build!", "A Taleweaver builds for you. Tap the shop and find one."}, {"cheer", "point"}),
        .placeWhereYouWantDialog = GuideSays({"Good pick! Put it where you like, then tap the tick."}, {"talk"}),
        .itTakesTimeDialog =
            GuideSays({"Building takes time.", "Read and answer two questions to make time go by."}, {"talk", "point"}),
        .greatJobDialog = GuideSays({"Great job! Your Taleweaver is ready.", "Reading makes your haven grow!"},
                                    {"cheer", "cheer"})})};
}

// The pet, and the book of goals.
TutorialStep StepFour() {
    // The pet's name token stands only in the second dialogue, since there is no pet to name until
    // one has been picked. It is passed on as written, like the player's name in step one.
    return {std::make_shared<TutorialStepFourAction>(TutorialStepFourFields{
        .choosePetDialog = GuideSays({"You did it! Now for a surprise.", "Every hero needs a friend. Pick a pet!",
                                      "Your pet will go with you on every adventure."},
                                     {"cheer", "talk", "point"}),
        .petChosenDialog =
            GuideSays({"Hello, %@PETNAME! What a good friend.", "Look, %@PETNAME is happy in your haven.",
                       "Tap the goals to see what to do next. Then close them."},
                      {"cheer", "talk", "point"})})};
}

// The army and the defence. The goals and the shop lead the way, so the guide says nothing here.
TutorialStep StepFive() {
    // Made without fields, because this step has no dialogues to carry.
    return {std::make_shared<TutorialStepFiveAction>()};
}

// The figments, a question and the first challenge.
TutorialStep StepSix() {
    // The last dialogue is for a player who lacks the Ridiravurev that training costs. The third
    // one names a number, ten taps for ten figments, which has to agree with what the step waits
    // for.
    return {std::make_shared<TutorialStepSixAction>(TutorialStepSixFields{
        .firstDialog = GuideSays(
            {"Hello again! Your haven looks great.", "Far away there is another haven.", "Let us go and challenge it!"},
            {"wave", "point", "cheer"}),
        .secondDialog = GuideSays(
            {"For a challenge you need figments.", "Figments are small and brave helpers.", "They grow in your Hatch."},
            {"talk", "talk", "point"}),
        .thirdDialog =
            GuideSays({"Tap the Hatch, then tap Train.", "Tap Ko ten times to grow ten figments!"}, {"point", "cheer"}),
        .mustCollectResources =
            GuideSays({"Figments need Ridiravurev to grow.", "Tap your well to get some!"}, {"talk", "point"})})};
}

// The prize, and goodbye.
TutorialStep StepSeven() {
    // Two dialogues, one that sends the player to the prizes and one that says goodbye. The second
    // is the last the guide says in the scripted tutorial.
    return {std::make_shared<TutorialStepSevenAction>(TutorialStepSevenFields{
        .rewardsDialog = GuideSays(
            {"What a brave battle!", "Battles can give you prizes.", "Your prizes are in Rewards. Tap the backpack!"},
            {"cheer", "talk", "point"}),
        .endTutorialDialog =
            GuideSays({"Now you know how it all works.", "Read, build and grow your haven.", "Have fun! See you soon!"},
                      {"talk", "cheer", "wave"})})};
}

using Brimwold::Education::Question;

/// A short text and one question about it; `right` is the place of the right option.
Question Ask(int id, std::string title, std::string text, std::string question, std::vector<std::string> options,
             int right) {
    // The question and its passage get the same id, so the ids given by the caller need to differ
    // from one another. The options move into the question, so their order here is the order that
    // `right` refers to.
    Question asked;
    // The right answer is kept as a list in text form and then encoded: place 1 becomes "[1]" and
    // then "WzFd". Places count from 0, so with three options `right` must be 0, 1 or 2.
    asked.question = {.id = id,
                      .text = {std::move(question)},
                      .type = "Multiple Choice",
                      .answers = {.options = std::move(options), .correct = Base64Encode(fmt::format("[{}]", right))}};
    asked.passage = Brimwold::Education::PassageData{.id = id, .name = std::move(title), .text = std::move(text)};
    asked.questionType = "Multiple Choice";
    return asked;
}

} // namespace

TutorialSettings AuthoredTutorial() {
    TutorialSettings settings;
    // A step's number is its place in this list, counting from 1, so StepOne is step 1 and
    // StepSeven is step 7. The view stores that number for the player and treats step 7 specially,
    // so putting a step in between shifts both the saved progress and that constant.
    settings.tutorialSteps = {StepOne(), StepTwo(), StepThree()};
    settings.tutorialSteps.insert(settings.tutorialSteps.end(), {StepFour(), StepFive()});
    settings.tutorialSteps.insert(settings.tutorialSteps.end(), {StepSix(), StepSeven()});
    // The outer braces make the list and the inner ones its single step. TutorialView picks this
    // list when the stored step is 1 or less.
    settings.experimentalSteps = {{std::make_shared<TutorialExperimentStepOneAction>()}};
    return settings;
}

std::vector<Question> AuthoredTutorialQuestions() {
    // The last argument is the place of the right option: in 9103 it is 2, "In the puddles".
    // Reordering the options means changing that number too. Moving whole questions changes which
    // one a step asks: step five, when resumed, sets the index to 3, which counted from 0 is 9104.
    return {
        Ask(9101, "The Red Kite", "Mina has a red kite. The wind takes it up, up, up. Mina holds the string tight.",
            "What does Mina hold tight?", {"The wind", "The string", "Her hat"}, 1),
        Ask(9102, "Pip the Pup", "Pip is a small pup. He digs in the sand. He finds an old blue shoe.",
            "What does Pip find?", {"A blue shoe", "A bone", "A red ball"}, 0),
        Ask(9103, "Rain", "Drip, drop! The rain falls on the roof. Sam and Ana jump in the puddles in their boots.",
            "Where do Sam and Ana jump?", {"On the roof", "In the bath", "In the puddles"}, 2),
        Ask(9104, "The Big Hill",
            "Omar walks up the big hill with his grandpa. At the top they eat plums and look at the town.",
            "Who walks with Omar?", {"His grandpa", "His sister", "His dog"}, 0),
        Ask(9105, "Lunch Time",
            "Lena opens her box. She has bread, cheese and a green pear. She gives the pear to Tom.",
            "What does Lena give to Tom?", {"The cheese", "The pear", "The box"}, 1),
        Ask(9106, "The Cat Nap",
            "The cat sleeps in the sun on the mat. When the sun goes, the cat gets up and finds a new sunny spot.",
            "Why does the cat get up?", {"It is hungry", "A dog barks", "The sun goes"}, 2),
        Ask(9107, "A Gift", "Kofi made a card for his mum. He drew a yellow star on it. Mum put it on the wall.",
            "What did Kofi draw?", {"A yellow star", "A red heart", "A blue moon"}, 0),
    };
}
