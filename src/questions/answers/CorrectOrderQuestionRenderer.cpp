/*
 * Keeps a fixed row of slots and moves the answer cards between them. A drag marks the card that
 * would be replaced, and letting go ends in SwapAnswers, as does a press on a swap button. The
 * answer is read from the slots in their order, each card still carrying the index of its option,
 * so nothing else has to record the arrangement.
 */
#include "questions/answers/CorrectOrderQuestionRenderer.h"

#include "engine/runtime/Templates.h"
#include "engine/ui/Draggable.h"

namespace Brimwold::Education {

void CorrectOrderQuestionRenderer::CreateAnswers(const std::vector<std::string>& options,
                                                 TextToSpeechPlayerWrapper& ttsPlayer) {
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto frame = Templates::Create<Element>("AnswerSlot", &GetObject());
        frame->Rename(fmt::format("Slot{}", index));
        Object& holder = frame->GetObject().Require("Holder");
        slots.push_back({frame, AnswerWidget::Create("DraggableAnswer", &holder, index, options[index], ttsPlayer)});
        MakeDraggable(*slots.back().answer);

        const auto swapButton = frame->GetObject().Require("Swap").GetOrAdd<Button>();
        // The last slot has no neighbour to swap with: of four slots, 0 to 2 show the button.
        swapButton->SetActive(index + 1 < std::ssize(options));
        swapButton->OnClick.Add(this, [this, index] { SwapAnswers(index, index + 1); });
    }
}

Answer CorrectOrderQuestionRenderer::GetAnswer() const {
    OptionIndices order;
    for (const Slot& slot : slots) order.push_back(slot.answer->AnswerIndex());
    return order;
}

void CorrectOrderQuestionRenderer::MakeDraggable(AnswerWidget& answer) {
    const auto handle = answer.card->GetObject().Add<Draggable>();
    handle->OnDrag.Add(this, [this, &answer](Vector2 movement) { Drag(answer, movement.y); });
    handle->OnEndDrag.Add(this, [this, &answer] { Drop(answer); });
}

void CorrectOrderQuestionRenderer::Drag(AnswerWidget& answer, float rise) {
    // Ends a glide that is still running, which would otherwise pull the card away from the
    // pointer.
    answer.StopAllRoutines();
    answer.SetOffset(answer.Offset() + Vector2{0, rise});
    const auto target = SlotUnder(answer);
    for (int index = 0; const Slot& slot : slots) {
        const bool isDragged = slot.answer == &answer;
        // An empty target equals no index, so no other card is marked while the dragged one covers
        // no slot.
        const bool isTarget = index++ == target;
        slot.frame->Set("outlined", true);
        slot.frame->Set("z", int{isDragged});
        slot.answer->ChangeState(isDragged  ? AnswerState::Dragging
                                 : isTarget ? AnswerState::OnDragOver
                                            : AnswerState::Normal);
    }
}

void CorrectOrderQuestionRenderer::Drop(AnswerWidget& answer) {
    for (const Slot& slot : slots) {
        slot.frame->Set("outlined", false);
        slot.answer->ChangeState(AnswerState::Normal);
    }
    // Let go outside the slots, the card is swapped with itself, which makes it glide back home.
    SwapAnswers(SlotOf(answer), SlotUnder(answer).value_or(SlotOf(answer)));
}

void CorrectOrderQuestionRenderer::SwapAnswers(int first, int second) {
    constexpr float GlideSeconds = 0.18f;
    // Keyed by the slot a card is going to, with the place it comes from. This has to be read
    // before the cards change parents, and for a dragged card it is where it was let go.
    const std::map<int, Vector2> cameFrom{{first, slots[second].answer->CanvasRect().Center()},
                                          {second, slots[first].answer->CanvasRect().Center()}};
    std::swap(slots[first].answer, slots[second].answer);
    for (const int index : {first, second}) {
        slots[index].answer->GetObject().SetParent(slots[index].frame->GetObject().Find("Holder"));
        slots[index].answer->Set("place", index);
    }
    // The cards need their new resting places before CenterOn puts them back where they were; the
    // slide then runs the offset down to zero.
    ForceLayout();
    for (const auto& [index, position] : cameFrom) {
        AnswerWidget& answer = *slots[index].answer;
        answer.StopAllRoutines();
        answer.CenterOn(position);
        answer.StartRoutine(answer.SlideTo({}, GlideSeconds));
    }
}

int CorrectOrderQuestionRenderer::SlotOf(const AnswerWidget& answer) const {
    return int(std::ranges::find_if(slots, [&](const Slot& slot) { return slot.answer == &answer; }) - slots.begin());
}

// Measures the shared height alone, as cards are dragged only up and down. A card from 130 to 230
// shares 70 with a slot from 100 to 200 and 20 with one from 210 to 310, so the first wins. A gap
// gives a negative number and no slot. There must be at least one slot.
std::optional<int> CorrectOrderQuestionRenderer::SlotUnder(const AnswerWidget& answer) const {
    const auto overlap = [card = answer.CanvasRect()](const Slot& slot) {
        const Rect area = slot.frame->CanvasRect();
        return std::min(card.Top(), area.Top()) - std::max(card.y, area.y);
    };
    const auto best = std::ranges::max_element(slots, {}, overlap);
    return overlap(*best) > 0 ? std::optional(int(best - slots.begin())) : std::nullopt;
}

} // namespace Brimwold::Education
