/*
 * Lets left cards, at even indices, be tied to right cards, at odd ones. CreateLine opens a line
 * from a left card and Connect closes it on a right one; taps and drags both go through these two.
 * The lines map holds open and tied lines alike, currentLine names the open one, and LateUpdate
 * redraws their bands from that state. Unlink is the one way a line is removed, which keeps the
 * map, the bands and the card colours in step.
 */
#include "questions/answers/PairingQuestionRenderer.h"

#include "engine/runtime/Templates.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Screen.h"
#include "engine/world/Input.h"

#include <numbers>

namespace Brimwold::Education {
namespace {

Color LineColor(int left) {
    constexpr std::array<std::uint32_t, 6> Palette{0xa463f2, 0xffc53d, 0x3fd0e0, 0xff8fc7, 0x3f88d8, 0xff9a4d};
    // Left cards have even indices, so halving gives neighbours different colours: card 2 gets the
    // second, and card 12 starts again with the first.
    return Color::Rgb(Palette[left / 2 % Palette.size()]);
}

// Brings the pointer into the canvas units that the cards' rectangles use: 600 at a scale of 2
// becomes 300.
Vector2 Pointer() {
    return Input::PointerPosition() / Screen::CanvasScale();
}

void Stretch(Element& band, Vector2 from, Vector2 to) {
    // The band stops short at both ends, and so leaves the dots to be seen.
    constexpr float DotRadius = 26;
    const Vector2 along = to - from;
    const float thickness = band.Size().y;
    // Points 200 apart give a band of 148. Closer than two radii the length would turn negative,
    // so it never falls below the thickness.
    band.SetSize({std::max(thickness, along.Length() - 2 * DotRadius), thickness});
    band.SetRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
    band.CenterOn(from + along / 2);
}

} // namespace

void PairingQuestionRenderer::CreateAnswers(const std::vector<std::string>& options,
                                            TextToSpeechPlayerWrapper& ttsPlayer) {
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto widget = AnswerWidget::Create("PairingAnswer", cards, index, options[index], ttsPlayer);
        answerWidgets.push_back(widget);
        if (index % 2 == 1) {
            widget->card->OnClick.Add(this, [this, index] { Connect(index); });
            continue;
        }
        widget->Set("lineColor", LineColor(index));
        widget->card->OnClick.Add(this, [this, index] { CreateLine(index); });
        const auto handle = widget->card->GetObject().Add<Draggable>();
        handle->OnBeginDrag.Add(this, [this, index] { CreateLine(index); });
        handle->OnEndDrag.Add(this, &PairingQuestionRenderer::DropLine);
    }
}

bool PairingQuestionRenderer::HasAnswer() const {
    // The open line is in the map as well, so the count alone would be reached before the last
    // pair is tied.
    return !currentLine && lines.size() == answerWidgets.size() / 2;
}

Answer PairingQuestionRenderer::GetAnswer() const {
    OptionIndices partners;
    // The map is sorted by left card, so the order of drawing doesn't matter: 4 to 5, 0 to 3 and 2
    // to 1 give {3, 1, 5}.
    for (const auto& [left, line] : lines)
        if (line.right) partners.push_back(*line.right);
    return partners;
}

Ref<Element> PairingQuestionRenderer::ShowCorrectAnswers(const OptionIndices& correct) {
    for (const auto& [left, line] : lines) {
        // The solution has one entry for each left card: with {3, 1, 5}, left card 2 looks at
        // entry 1 and matches if it is tied to card 1. Each line must be tied by now, as HasAnswer
        // demands.
        const bool matches = left / 2 < std::ssize(correct) && correct[left / 2] == line.right;
        for (const int end : {left, *line.right})
            answerWidgets[end]->ChangeState(matches ? AnswerState::Correct : AnswerState::Wrong);
    }
    for (const auto& widget : answerWidgets) widget->card->SetInteractable(false);
    return {};
}

void PairingQuestionRenderer::CreateLine(int left) {
    // One line is drawn at a time, and a child may change their mind about where to begin.
    if (currentLine) Unlink(*currentLine);
    // A left card that was already tied gives up its partner, which is then free again.
    Unlink(left);
    lines[left].band = Templates::Create<Element>("PairingLine", &GetObject());
    lines[left].band->Set("color", LineColor(left));
    answerWidgets[left]->ChangeState(AnswerState::Selected);
    currentLine = left;
    OnAnswerChanged.Raise();
}

void PairingQuestionRenderer::Connect(int right) {
    // The open line has no right card yet and so never counts as taken.
    const bool taken = std::ranges::any_of(lines, [&](const auto& entry) { return entry.second.right == right; });
    if (!currentLine || taken) return;
    const int left = *std::exchange(currentLine, std::nullopt);
    lines[left].right = right;
    answerWidgets[left]->ChangeState(AnswerState::Normal);
    answerWidgets[right]->Set("lineColor", LineColor(left));
    OnAnswerChanged.Raise();
}

void PairingQuestionRenderer::Unlink(int left) {
    // Taking the entry out first leaves its band and partner at hand for the tidying; a card
    // without a line gives an empty node.
    const auto line = lines.extract(left);
    if (!line) return;
    line.mapped().band->Destroy();
    answerWidgets[left]->ChangeState(AnswerState::Normal);
    if (const auto right = line.mapped().right) answerWidgets[*right]->Set("lineColor", Colors::White);
    if (currentLine == left) currentLine.reset();
}

void PairingQuestionRenderer::DropLine() {
    // Let go anywhere else, the line stays open, as after a tap: a small finger often slips.
    if (const auto right = PointedCard()) Connect(*right);
}

void PairingQuestionRenderer::LateUpdate() {
    for (const auto& [left, line] : lines) {
        // An open line snaps to a right card as soon as the pointer is over it, before it is tied.
        const auto end = line.right ? line.right : PointedCard();
        Stretch(*line.band, ConnectorOf(left), end ? ConnectorOf(*end) : Pointer());
    }
}

std::optional<int> PairingQuestionRenderer::PointedCard() const {
    for (int index = 1; index < std::ssize(answerWidgets); index += 2)
        if (answerWidgets[index]->card->CanvasRect().Contains(Pointer())) return index;
    return std::nullopt;
}

Vector2 PairingQuestionRenderer::ConnectorOf(int index) const {
    return answerWidgets[index]->GetObject().Require("Connector").GetOrAdd<Element>()->CanvasRect().Center();
}

} // namespace Brimwold::Education
