/*
 * Drives a real layout through simulated pointer, touch and key input and checks what the widgets
 * report and what is painted. The Ui fixture opens one Sampler window; tests look up its parts by
 * name, act through the driver, and then read handlers, texts, positions or grabbed pictures.
 * Several tests destroy the window from inside its own handlers, so the lifetime of objects is
 * checked as closely as their looks. Two tests stand apart from the fixture: one feeds step
 * numbers to the resting gate directly, the other opens its own drivers in turn.
 */
#include "engine/ui/Ui.h"
#include "driver/Driver.h"
#include "engine/http/Http.h"
#include "engine/runtime/Loop.h"
#include "engine/runtime/Promise.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RestingPace.h"
#include "engine/ui/Screen.h"
#include "engine/ui/detail/Host.h"
#include "support/ScriptedPeer.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Handlers added with the fixture as their owner rely on its Owner base. The layouts must be
// registered before the window is created from them.
struct Ui : testing::Test, Owner {
    Ui() {
        Templates::Register("Sampler", "../test-layouts/Sampler.qml");
        Templates::Register("Card", "../test-layouts/SampleCard.qml");
        window = Templates::Create("Sampler", {});
        driver.Wait(0.5f);
    }

    template <class T>
    Ref<T> Part(std::string_view name) {
        // The search starts from whatever window holds now, so a test that opens a second window
        // in its place gets the new parts.
        return window->Require(name).GetOrAdd<T>();
    }

    std::vector<Ref<Button>> AddCards(int count) {
        std::vector<Ref<Button>> cards;
        for (int index = 0; index < count; ++index) {
            cards.push_back(Templates::Create<Button>("Card", window->Find("List")));
            cards.back()->SetText(fmt::format("Card {}", index));
        }
        // Lays the cards out at once, so that a test can read their positions without letting a
        // step pass first.
        Part<Element>("List")->ForceLayout();
        return cards;
    }

    Driver driver{{.width = 1280, .height = 720}};
    // Declared after the driver, so this reference is let go before the driver is torn down.
    Ref<Object> window;
    int clicks = 0;
};

} // namespace

TEST_F(Ui, AWindowCanCloseInItsOwnHandlerTwiceWithAnAnswerOnItsWay) {
    ScriptedPeer peer;
    // A held answer stays with the peer until Release, which lets the test close the window while
    // the request is still open.
    peer.On("/price", {.body = "120", .held = true});
    driver.Watch(peer);
    const Promise<> answer;
    const Ref<Button> buy = Part<Button>("Buy");
    buy->OnClick.Add(buy.Get(), [&] {
        // Both callbacks are bound to the life of the window. The promise is resolved and the
        // answer released only after the window is gone, so neither may run.
        answer.Then(window->WhileAlive([] { ADD_FAILURE() << "a closed window was answered"; }));
        Http::Get(peer.Url("price"), window->WhileAlive([](const Http::Response&) { ADD_FAILURE() << "too late"; }));
        window->Destroy();
        window->Destroy();
        // The button outlives its window's destruction until the running handler is done; once the
        // tap is over, the same call throws instead.
        buy->SetText("still usable");
        // The closed window stops counting as UI at once, even while its handler still runs.
        EXPECT_FALSE(Screen::IsOverUi({640, 360}));
    });
    EXPECT_TRUE(Screen::IsOverUi({640, 360}));
    driver.Tap("Buy");
    answer.Resolve();
    // Closing the window does not call the request back: it still reaches the peer.
    ASSERT_TRUE(driver.WaitUntil([&] { return peer.Held() == 1; }, 5));
    EXPECT_THROW(buy->SetText("freed"), std::logic_error);
    peer.Release();
    driver.Wait(0.1f);
    // An answer whose callback is skipped must still end its share of the busy count, or the count
    // would stay above zero.
    EXPECT_EQ(Loop::Busy::Count(), 0) << "the answer never came";
    EXPECT_THAT(driver.Texts(), ElementsAre());
}

TEST_F(Ui, AWindowCanCloseWhenThePointerComesOrItsListScrolls) {
    const auto cards = AddCards(10);
    // The handler destroys the very list that is reporting its scroll, in the middle of a drag.
    Part<ScrollView>("List")->OnScrolled.Add(this, [&] { window->Destroy(); });
    driver.Drag(driver.Locate("Card 0"), driver.Locate("Card 0") - Vector2{0, 80}, true);
    driver.Wait(0.5f);
    // A reference turns false once its object is destroyed.
    EXPECT_FALSE(window);

    window = Templates::Create("Sampler", {});
    std::vector<std::string> heard;
    bool closes = false;
    const Ref<Button> buy = Part<Button>("Buy");
    buy->OnPointerEnter.Add(this, [&] {
        heard.push_back("enter");
        if (closes) window->Destroy();
    });
    buy->OnPointerExit.Add(this, [&] { heard.push_back("exit"); });
    // Moving on to the Locked button makes the pointer leave Buy, which gives the first enter and
    // exit.
    for (const char* target : {"#Buy", "#Locked"}) driver.MoveTo(driver.Locate(target));
    closes = true;
    // This enter closes the window under the pointer. The button is gone by then, so no second
    // exit may be heard.
    driver.MoveTo(driver.Locate("#Buy"));
    driver.Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("enter", "exit", "enter"));
}

TEST_F(Ui, DisabledCoveredAndAbsentButtonsCannotBeTapped) {
    const Ref<Button> locked = Part<Button>("Locked");
    locked->OnClick.Add(this, [] { ADD_FAILURE(); });
    locked->OnDisabledClick.Add(this, [&] { ++clicks; });
    // Tap refuses a target that a player could not press and says why, while TapAt presses the
    // bare position. That is how the press below reaches the disabled button and runs
    // OnDisabledClick, but not OnClick.
    EXPECT_THAT([&] { driver.Tap("#Locked"); }, ThrowsMessage<Driver::Failure>(HasSubstr("disabled")));
    driver.TapAt(driver.Locate("#Locked"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver.Shows("Not yet"));

    EXPECT_THAT([&] { driver.Tap("#Nowhere"); }, ThrowsMessage<Driver::Failure>(HasSubstr("not on screen")));
    Part<Button>("Buy")->SetText("Below");
    // The second window opens over the first and has a Buy button of its own, which is why the
    // lower one was renamed. Sibling index 0 then puts the newcomer beneath, and the same tap goes
    // through.
    const Ref<Object> above = Templates::Create("Sampler", {});
    EXPECT_THAT([&] { driver.Tap("Below"); }, ThrowsMessage<Driver::Failure>(HasSubstr("covered")));
    above->SetSiblingIndex(0);
    driver.Tap("Below");
}

TEST_F(Ui, FingersPressButtonsAndTogglesKeepToTheirGroup) {
    driver.Use(Driver::Device::Finger);
    // Called for its effect alone: it makes sure that Tabs carries a group before its toggles are
    // tapped.
    Part<ToggleGroup>("Tabs");
    const auto first = Part<Toggle>("First");
    const auto second = Part<Toggle>("Second");
    const auto remember = Part<Toggle>("Remember");
    // The second tap on Two must not switch it off, since the group keeps its choice. Remember me
    // stands outside the group, so turning it on leaves Second on as well.
    for (const char* target : {"Two", "Two", "Remember me"}) driver.Tap(target);
    EXPECT_EQ(std::tuple(first->IsOn(), second->IsOn(), remember->IsOn()), std::tuple(false, true, true));
}

TEST_F(Ui, FieldsLimitMaskTabAndSubmit) {
    const auto name = Part<InputField>("Name");
    std::string submitted;
    name->OnValueChanged.Add(this, [&] { ++clicks; });
    Part<InputField>("Secret")->OnSubmit.Add(this, [&](const std::string& text) { submitted = text; });
    // Setting the text this way must not count as a change, while typing below does.
    name->SetTextWithoutNotify("old");
    EXPECT_EQ(clicks, 0);
    // The field holds five characters, so the name is cut to \"Zoë O\". Counted in bytes, the two
    // of ë would have left no room for the O.
    driver.Fill("#Name", "Zoë Otter");
    EXPECT_GT(clicks, 0);
    // Tab carries the focus from Name to Secret, so the keys typed next land there and Return
    // submits that field.
    driver.Key("Tab");
    driver.Type("clam");
    driver.Key("Return");
    EXPECT_EQ(name->Text(), "Zoë O");
    EXPECT_EQ(submitted, "clam");
    EXPECT_FALSE(driver.Shows("clam"));
}

TEST_F(Ui, ACursorLeftAloneStopsBlinkingAndTheWindowThenDrawsNothing) {
    // A step counts as a picture when anything on the window changed during it, as a real window would draw one then.
    bool changed = false;
    // Declared after the flag and so destroyed before it, which ends both connections while the
    // flag they write to still exists.
    QObject watching;
    for (const auto signal : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested})
        QObject::connect(Host::Offscreen(), signal, &watching, [&] { changed = true; });
    // Runs the given time step by step and counts the steps that changed something. Each counted
    // step is also rendered, as a real window would do.
    const auto picturesOver = [&](float seconds) {
        int pictures = 0;
        for (long frames = std::lround(seconds * Time::FramesPerSecond); frames > 0; --frames) {
            driver.Step();
            // Reads and clears the flag in one go, so that a change is counted for one step only.
            if (!std::exchange(changed, false)) continue;
            ++pictures;
            (void)Host::Window().grabWindow();
        }
        return pictures;
    };
    driver.Fill("#Name", "Ada");
    EXPECT_GE(picturesOver(5), 8) << "it blinks";
    // The count is dropped: this only lets time pass until the cursor has given up blinking, some
    // ten seconds after the last key.
    picturesOver(5.5f);
    EXPECT_EQ(picturesOver(10), 0);
    driver.Type("m");
    EXPECT_GE(picturesOver(3), 5) << "typing wakes it again";
}

TEST(RestingGate, ShowsEveryThirdStepOnceASecondHasPassedSinceTheLastStir) {
    RestingGate gate;
    // Asks the gate about six steps in a row and returns the numbers of those it would show.
    const auto shownOf = [&](std::int64_t from, bool resting) {
        std::vector<std::int64_t> shown;
        for (std::int64_t step = from; step < from + 6; ++step)
            if (gate.ShowsAt(step, resting)) shown.push_back(step);
        return shown;
    };
    gate.Stir(100);
    // Step 160 is the first to lie 60 steps after the stir at 100. From there a resting window
    // skips 160 and 161 and shows 162.
    EXPECT_THAT(shownOf(157, true), ElementsAre(157, 158, 159, 162));
    // Without rest the time since the stir does not matter, and no step is skipped.
    EXPECT_THAT(shownOf(157, false), ElementsAre(157, 158, 159, 160, 161, 162));
    // A new stir starts the second over: 163 is only five steps past it, so even a resting window
    // shows the whole run.
    gate.Stir(158);
    EXPECT_THAT(shownOf(158, true), ElementsAre(158, 159, 160, 161, 162, 163));
}

TEST_F(Ui, ListsFollowSiblingOrderAndDestructionAtOnce) {
    const auto cards = AddCards(3);
    const float top = cards[0]->CanvasRect().y;
    // Rows are 112 apart and y grows upwards on the canvas, so the third card lies 224 below the
    // first.
    EXPECT_NEAR(cards[2]->CanvasRect().y, top - 224, 0.1);
    cards[2]->GetObject().SetSiblingIndex(1);
    cards[0]->Destroy();
    // No step passes between the changes and this layout. The new order and the lost card must
    // both count already: card 2 takes the top row and card 1 the one below.
    cards[2]->ForceLayout();
    EXPECT_NEAR(cards[2]->CanvasRect().y, top, 0.1);
    EXPECT_NEAR(cards[1]->CanvasRect().y, top - 112, 0.1);
}

TEST_F(Ui, ADragScrollsAListUnlessItBeginsOnSomethingDraggable) {
    const auto cards = AddCards(10);
    const auto list = Part<ScrollView>("List");
    // Only card 1 gets a handle; the other cards leave their drags to the list.
    const auto handle = cards[1]->GetObject().Add<Draggable>();
    Vector2 moved;
    handle->OnDrag.Add(this, [&](Vector2 delta) { moved += delta; });
    for (const auto& card : cards) card->OnClick.Add(this, [&] { ++clicks; });

    driver.Drag(driver.Locate("Card 1"), driver.Locate("Card 1") - Vector2{0, 80});
    // The driver moves 80 in window units, and the handler hears 120 in canvas units, a factor of
    // 1.5. Upward movement is positive here, though it is negative in the driver's coordinates.
    EXPECT_NEAR(moved.y, 120, 2);
    EXPECT_EQ(list->Position(), 0);
    driver.Drag(driver.Locate("Card 0"), driver.Locate("Card 0") - Vector2{0, 80});
    EXPECT_GT(list->Position(), 0);
    // Both drags began on cards with click handlers, and neither may end as a click.
    EXPECT_EQ(clicks, 0);
    driver.Tap("Card 9");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, PartsKeepTheirOwnVisibilityInsideAHiddenGroup) {
    // Showing the group must not switch on a child that was hidden by its own setting.
    window->Require("Hidden").SetActive(true);
    EXPECT_TRUE(driver.Shows("#ShownInside"));
    EXPECT_FALSE(driver.Shows("#HiddenInside"));
}

TEST_F(Ui, AHiddenBackdropGivesBackItsPixelsAndShowsAgainAsItWas) {
    Object& backdrop = window->Require("Backdrop");
    // Lets a moment pass and then cuts the same 60 by 60 pixels out of the window, so that two
    // results can be compared pixel by pixel.
    const auto shown = [&](QPoint middle) {
        driver.Wait(0.2f);
        return Host::Window().grabWindow().copy(QRect(middle - QPoint(30, 30), QSize(60, 60)));
    };
    backdrop.SetActive(true);
    driver.Wait(0.2f);
    // The place is looked up while the backdrop is on show and used again after it is hidden.
    const Vector2 middle = driver.Locate("#Backdrop");
    const QPoint at(int(middle.x), int(middle.y));
    const QImage first = shown(at);
    // Hidden for longer than a large picture is kept once painted, so that it must be painted again.
    backdrop.SetActive(false);
    driver.Wait(3);
    EXPECT_NE(shown(at), first) << "the picture was shown";
    backdrop.SetActive(true);
    EXPECT_EQ(shown(at), first);
}

TEST_F(Ui, CaptionsThatComeTogetherAreEachPaintedInTheirOwnColours) {
    // Shown in the same picture, they are painted side by side on several threads.
    const std::vector<std::pair<std::string, QRgb>> captions{
        {"Alpha", qRgb(0xe0, 0x46, 0x3c)}, {"Bee", qRgb(0xff, 0xd2, 0x3c)}, {"Cocoa", qRgb(0x2a, 0x6e, 0x3f)}};
    window->Require("Captions").SetActive(true);
    for (const auto& [name, colour] : captions) window->Require(name).SetActive(true);
    driver.Wait(0.2f);
    const QImage picture = Host::Window().grabWindow();
    // The grabbed picture can have more pixels than the window has units, so positions from the
    // driver are scaled before cutting.
    const float scale = float(picture.width()) / float(Host::Window().width());
    for (const auto& [name, _] : captions) {
        const Vector2 middle = driver.Locate("#" + name) * scale;
        const QImage part = picture.copy(QRect(int(middle.x) - 80, int(middle.y) - 30, 160, 60));
        for (const auto& [other, colour] : captions) {
            // Counts the pixels whose red, green and blue differences add up to less than 12. For
            // Alpha, at 224, 70, 60, a pixel of 220, 73, 62 differs by 4 + 3 + 2 = 9 and counts.
            // The three caption colours lie at least 171 apart, so no pixel can count for two of
            // them.
            int near = 0;
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x) {
                    const QRgb pixel = part.pixel(x, y);
                    near += std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                                std::abs(qBlue(pixel) - qBlue(colour)) <
                            12;
                }
            // Its own colour must fill a fair part of the cut-out, while a single pixel of another
            // caption's colour means that the paintings got mixed up.
            if (other == name)
                EXPECT_GT(near, 200) << name;
            else
                EXPECT_EQ(near, 0) << other << " in " << name;
        }
    }
}

TEST_F(Ui, StyleClassesOffsetsAndSlidersReadBack) {
    const auto buy = Part<Element>("Buy");
    buy->SetClass("selected", true);
    EXPECT_TRUE(buy->HasClass("selected"));
    buy->CenterOn({300, 200});
    EXPECT_LT(Distance(buy->CanvasRect().Center(), Vector2{300, 200}), 0.1);
    // The tap lands in the middle of the slider, which sets it to about half.
    driver.Tap("#Volume");
    EXPECT_NEAR(Part<Slider>("Volume")->Value(), 0.5, 0.02);
    buy->Set("selected", true);
    EXPECT_TRUE(buy->GetBool("selected"));
    // A misspelt flag is an error rather than a setting that quietly does nothing.
    EXPECT_THROW(buy->Set("noSuchFlag", true), std::logic_error);
}

TEST_F(Ui, APointerCursorIsItsDrawingWithItsHotSpotInsideThePicture) {
    const auto pencil = Part<Element>("PencilCursor");
    QQuickItem* item = ItemOf(pencil->GetObject());
    // Asks the item anew each time, because cursor() returns a copy that would not follow the
    // changes below.
    const auto look = [item] { return item->cursor(); };
    EXPECT_EQ(look().shape(), Qt::BitmapCursor);
    EXPECT_EQ(look().hotSpot(), QPoint(4, 28));
    EXPECT_EQ(look().pixmap().size(), QSize(32, 32));
    EXPECT_NE(look().pixmap().toImage().pixel(6, 25), 0u) << "the pencil's tip is drawn near its hot spot";
    EXPECT_FALSE(item->acceptedMouseButtons()) << "the button under it still takes the press";

    // A picture 16 pixels high ends at row 15, so the hot spot's 28 is pulled back to 15, while
    // its 4 still fits.
    pencil->Set("size", 16);
    EXPECT_EQ(look().hotSpot(), QPoint(4, 15)) << "kept inside a smaller picture";
    pencil->Set("source", "");
    EXPECT_EQ(look().shape(), Qt::ArrowCursor);
    // Tap throws if something covers the button, so this also proves that the cursor's item lets
    // the press through.
    driver.Tap("#Buy");
}

TEST_F(Ui, OnlyOurOwnTagsAreMarkupAndOnlyWhenAsked) {
    const std::string text = "<b>Hi</b> <color=#FF000080>you</color> <img src=\"http://x/\">";
    // The tag gives its opacity last and the styled text wants it first, so FF000080 becomes
    // 80ff0000. A tag that is not ours is escaped and stays readable instead of being obeyed or
    // dropped.
    EXPECT_EQ(Markup::ToStyledText(text),
              "<b>Hi</b> <font color=\"#80ff0000\">you</font> &lt;img src=\"http://x/\"&gt;");
    const auto story = Part<Label>("Story");
    story->SetRichText(text);
    EXPECT_EQ(driver.TextOf("#Story"), "Hi you <img src=\"http://x/\">");
    // Plain text shows even our own tags as they were typed.
    story->SetText(text);
    EXPECT_EQ(driver.TextOf("#Story"), text);

    // An outlined caption draws its words in one colour, which a text coloured whole gives it.
    const auto heading = Part<Label>("Heading");
    const auto color = [&] { return ItemOf(heading->GetObject())->property("color").value<QColor>(); };
    heading->SetRichText("<color=#FFF800FF>Victory</color>");
    EXPECT_EQ(driver.TextOf("#Heading"), "Victory");
    EXPECT_EQ(color(), QColor(0xff, 0xf8, 0x00));
    // An unreadable colour, a colour that ends before the text does, and a colour with another tag
    // inside: none of them may change the colour of the caption as a whole.
    for (const char* partly : {"<color=nothing>Defeat</color>", "<color=#FF0000FF>Defeat</color> again",
                               "<color=#FF0000FF><b>Defeat</b></color>"}) {
        heading->SetRichText(partly);
        EXPECT_EQ(color(), QColor(0xff, 0xf8, 0x00)) << partly;
    }
    EXPECT_EQ(driver.TextOf("#Heading"), "Defeat");
}

TEST(Windows, OneProgramOpensThemOneAfterAnotherAllHeadlessOrAllReal) {
    for (const int size : {640, 800}) {
        SCOPED_TRACE(size);
        // The driver lives for one pass of the loop, so the first window is closed before the next
        // one opens.
        Driver driver{{.width = size, .height = size / 2}};
        Templates::Register("Sampler", "../test-layouts/Sampler.qml");
        const Ref<Button> buy = Templates::Create("Sampler", {})->Require("Buy").GetOrAdd<Button>();
        int clicks = 0;
        buy->OnClick.Add(buy.Get(), [&] { ++clicks; });
        driver.Tap("Buy");
        EXPECT_EQ(clicks, 1);
        // The grabbed picture has two pixels for each unit: 640 by 320 gives 1280 by 640.
        EXPECT_EQ(Host::Window().grabWindow().size(), QSize(size, size / 2) * 2);
    }
    // After headless windows, the same process may not switch to a real one.
    EXPECT_THROW(Driver({.headless = false}), std::logic_error);
}
