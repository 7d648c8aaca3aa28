/*
 * Pins down the order in which the runtime does things: component hooks, routines, events,
 * promises, parts, registries and scenes. Most tests write to the shared log in calls and compare
 * its exact sequence, so a hook that runs twice, too early or not at all shows up. Time moves only
 * when a test steps frames or seconds, which makes it possible to check what happens inside a call
 * and what waits for the next frame.
 */
#include "engine/runtime/Parts.h"
#include "engine/runtime/Promise.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tween.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> calls;

// Empties the log as it reads it, so the next comparison sees only what happened since.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

struct Probe : Component {
    void Note(const char* hook) { calls.push_back(GetObject().Name() + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Counts once before its first wait, so the counter is 1 as soon as the routine starts. After the
// last count it still waits a frame before it ends.
Routine Count(int* counter, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ++*counter;
        co_await NextFrame();
    }
}

// Destroying the owner does not cut the routine off at that line: it runs on to its next co_await
// and is not resumed after it. The name can still be read because the object stays usable until
// the frame ends.
Routine DieAndGoOn(Ref<Object> object) {
    co_await NextFrame();
    object->Destroy();
    calls.push_back(object->Name());
    co_await NextFrame();
    calls.push_back("too late");
}

} // namespace

TEST(Lifecycle, AwakeRunsInsideCreationAndStartInCreationOrderUnlessDestroyed) {
    Templates::Register<Probe>("probe", "");
    Object::Create("a")->Add<Probe>();
    const auto doomed = Templates::Create("probe", {});
    Object::Create("c")->Add<Probe>();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.Awake", "a.OnEnable", "probe.Awake", "probe.OnEnable", "c.Awake", "c.OnEnable"));
    // Destroyed before its first frame, the object gets OnDisable and OnDestroy but no Start.
    doomed->Destroy();
    StepFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("probe.OnDisable", "probe.OnDestroy", "a.Start", "c.Start"));
}

TEST(Lifecycle, AHiddenObjectWakesAtItsFirstShowing) {
    const auto parent = Object::Create("parent");
    parent->SetActive(false);
    Object::Create("a", parent)->Add<Probe>();
    StepFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre());
    // Three switches before a frame passes: Awake runs at the first showing only, OnEnable at both
    // showings, and Start once, when the frame comes.
    for (const bool active : {true, false, true}) parent->SetActive(active);
    StepFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"));
}

TEST(Lifecycle, AMissingChildFailsTheCreationAndLeavesNothing) {
    struct Needy : Component {
        // Looks for a child named "Part" while the object is being created. The template has none,
        // so the creation throws and the half-made object must not stay under the root.
        Child<Object> part{this, "Part"};
    };
    Templates::Register<Needy>("needy", "");
    EXPECT_THROW(Templates::Create("needy", {}), std::logic_error);
    EXPECT_EQ(Object::Root().ChildCount(), 0);
}

TEST(Ref, IsEmptyAtOnceUsableUntilTheFrameEndsAndThrowsLater) {
    const auto parent = Object::Create("parent");
    const auto child = Object::Create("child", parent);
    parent->Destroy();
    // A second Destroy in the same frame has to be harmless.
    parent->Destroy();
    EXPECT_FALSE(child);
    EXPECT_EQ(child->Name(), "child");
    // An object that is going takes no new children: the creation gives an empty reference.
    EXPECT_FALSE(Object::Create("late", child));
    StepFrames(1);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST(Routine, RunsAtOnceAwaitsOthersAndStopsByItsHandle) {
    Owner owner;
    int inner = 0;
    int outer = 0;
    const auto handle = owner.StartRoutine([&]() -> Routine {
        co_await Count(&inner, 2);
        co_await Count(&outer, 100);
    });
    EXPECT_EQ(inner, 1);
    // The first frame brings inner to 2, the second ends that count and starts the next with outer
    // at 1, and the third makes outer 2. Stop reaches the awaited routine too, so three more
    // frames change nothing.
    StepFrames(3);
    handle.Stop();
    StepFrames(3);
    EXPECT_EQ(std::pair(inner, outer), std::pair(2, 2));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, EndsWhenItsOwnerDiesInsideIt) {
    const auto object = Object::Create("mortal");
    object->StartRoutine(DieAndGoOn(object));
    // Here the owner dies two routines deep, and the outer one is freed with the inner one that it awaits.
    const auto window = Object::Create("window");
    const auto script = window->Add<Probe>();
    script->StartRoutine([script, window]() -> Routine {
        co_await DieAndGoOn(window);
        calls.push_back("outer too late");
    });
    StepFrames(4);
    // Start comes before the routine is resumed. The hooks stand before the last "window" because
    // Destroy runs them inside the call. Neither "too late" line appears.
    EXPECT_THAT(calls, ElementsAre("window.Awake", "window.OnEnable", "window.Start", "mortal", "window.OnDisable",
                                   "window.OnDestroy", "window"));
}

TEST(Routine, WaitsAndRepeatsOnWholeFramesOfGameTime) {
    Owner owner;
    std::vector<std::int64_t> frames;
    owner.Repeat(0.1f, 1, [&] { frames.push_back(Time::Frame()); });
    StepSeconds(2.5f);
    // The first call comes after 0.1 seconds, which is 6 frames at 60 a second, then one follows
    // every 60 frames. In 2.5 seconds, 150 frames, there is no room for a fourth at 186.
    EXPECT_THAT(frames, ElementsAre(6, 66, 126));
}

TEST(Routine, ATweenEndsExactlyOnItsTarget) {
    Owner owner;
    float value = -1;
    bool complete = false;
    // OutBack overshoots its target on the way, and rounding could leave the last step slightly
    // off, so the exact comparison shows that the end value is the target itself. The start value
    // is set at once, before a frame passes.
    owner.StartRoutine(Tween(0.1f, 0.7f, 0.25f, Ease::OutBack, [&](float v) { value = v; }, [&] { complete = true; }));
    EXPECT_EQ(value, 0.1f);
    StepSeconds(0.25f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_TRUE(complete);
}

TEST(Event, DispatchesOverASnapshotAndForgetsDeadOwners) {
    Event<int> event;
    Owner owner;
    const auto mortal = Object::Create("mortal");
    // Declared ahead of the listeners because the first one captures it; its value is filled in
    // before the first Raise.
    ListenerId second{};
    event.Add(&owner, [&](int round) {
        calls.push_back(fmt::format("first {}", round));
        event.Remove(second);
        mortal->Destroy();
        if (round == 1) event.Add(&owner, [] { calls.push_back("added"); });
    });
    second = event.Add(&owner, [] { calls.push_back("removed"); });
    event.Add(mortal.Get(), [] { calls.push_back("dead"); });
    event.Raise(1);
    event.Raise(2);
    // In round 1 the removed listener still runs, as it is in the snapshot, and the added one does
    // not. The listener of the destroyed object is skipped even in that round. Round 2 has just
    // the first and the added one.
    EXPECT_THAT(calls, ElementsAre("first 1", "removed", "first 2", "added"));
}

TEST(Exceptions, EndOnlyTheCallbackOrRoutineThatThrew) {
    const ExpectedExceptions expected;
    Owner owner;
    Event<> event;
    event.Add(&owner, [] { throw std::runtime_error("listener"); });
    event.Add(&owner, [] { calls.push_back("next listener"); });
    event.Raise();
    // With a delay of 0 the callback waits for the next frame, so the exception comes out of
    // StepFrames and not out of After.
    owner.After(0, [] { throw std::runtime_error("routine"); });
    owner.After(0, [] { calls.push_back("next routine"); });
    StepFrames(1);
    EXPECT_THAT(calls, ElementsAre("next listener", "next routine"));
    EXPECT_THAT(expected.messages, ElementsAre("listener", "routine"));
}

TEST(Promise, SettlesBetweenFramesAndChainsThroughErrors) {
    // 2 is doubled to 4 and travels in the error as "Value". The next Then is skipped, the first
    // Catch throws a new error around the old one, and Finally lets it pass. The second Catch
    // finds 4 in the inner error, which makes the chain succeed again.
    Promise<int>::Resolved(2)
        .Then([](int value) { return Promise<int>::Resolved(value * 2); })
        .Then([](int value) -> int { throw Error("refused", "http").With("Value", std::to_string(value)); })
        .Then([](int) { return calls.push_back("skipped"), 0; })
        .Catch([](const Error& error) -> int { throw Error("outer").CausedBy(error); })
        .Finally([] { calls.push_back("finally"); })
        .Catch([](const Error& error) { return std::stoi(error.inner->Find("Value").value()); })
        .Then([](int value) { calls.push_back(std::to_string(value)); });
    // Even a promise that is already resolved calls nobody before the next frame.
    EXPECT_THAT(calls, ElementsAre());
    StepFrames(1);
    EXPECT_THAT(calls, ElementsAre("finally", "4"));
}

TEST(Promise, ReachesRoutinesButNotADestroyedObject) {
    const Promise<std::string> answer;
    const auto window = Object::Create("window");
    answer.Then(window->WhileAlive([](const std::string&) { calls.push_back("window"); }));
    Owner::Program().StartRoutine([answer]() -> Routine { calls.push_back(co_await answer); });
    window->Destroy();
    answer.Resolve("routine");
    // The first outcome stands; a later one is ignored.
    answer.Resolve("second outcome");
    StepFrames(2);
    EXPECT_THAT(calls, ElementsAre("routine"));
}

/// Notes its going, and may ask for another part as it is made or as it goes.
template <int N>
struct Noted {
    // Static members of a template exist once for each N, so the three types have hooks of their
    // own and have to be pointed at the same list one by one.
    static inline std::vector<int>* gone;
    static inline std::function<void()> onMade, onGone;
    Noted() {
        // Runs before this part is complete, so a part asked for here is finished earlier and goes
        // later.
        if (onMade) onMade();
    }
    ~Noted() {
        gone->push_back(N);
        if (onGone) onGone();
    }
};

TEST(Parts, GoLastMadeFirstAndMakeAgainWhatIsAskedForAsTheyGo) {
    std::vector<int> gone;
    Noted<1>::gone = Noted<2>::gone = Noted<3>::gone = &gone;
    {
        Parts parts;
        // The second leans on the third as it is made, so the third goes after it; the first asks for the third as it
        // goes, after it.
        Noted<2>::onMade = [&] { parts.Get<Noted<3>>(); };
        Noted<1>::onGone = [&] { parts.Get<Noted<3>>(); };
        auto& first = parts.Get<Noted<1>>();
        parts.Get<Noted<2>>();
        EXPECT_EQ(&parts.Get<Noted<1>>(), &first);
        EXPECT_TRUE(gone.empty());
    }
    // The hooks are static and hold references to parts and gone, so they must not outlive this
    // test.
    Noted<2>::onMade = Noted<1>::onGone = nullptr;
    // The parts were completed in the order 1, 3, 2 and go as 2, 3, 1. While 1 goes it asks for 3
    // again, which is made afresh and is the last to go.
    EXPECT_THAT(gone, ElementsAre(2, 3, 1, 3));
}

TEST(Registry, KeepsInsertionOrderAndCanChangeWhileWalked) {
    Registry<int, std::string> registry;
    for (const int key : {9, 2, 5}) registry.Set(key, "old");
    // The walk covers the keys as they were at its start. Key 2 is removed on the first round and
    // again on the later ones, where it has no effect, and key 1 joins at the end.
    for (const int key : registry.Keys()) {
        registry.Remove(2);
        if (key == 9) registry.Set(1, "new");
    }
    // Setting a key that exists changes its value but not its place, so "changed" stays in front.
    registry.Set(9, "changed");
    EXPECT_THAT(registry.Values(), ElementsAre("changed", "old", "new"));
}

TEST(Scenes, HoldActivationUnloadAndLeaveSurvivors) {
    for (const char* name : {"boot", "menu", "base"}) Templates::Register<Probe>(name, "");
    Scenes::Load("boot");
    const auto load = Scenes::LoadAdditive("menu");
    // Holds the scene back: loading goes as far as ReadyProgress and stops there, and the scene is
    // not counted as loaded until this is set to true.
    load->allowActivation = false;
    StepFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
    EXPECT_EQ(Scenes::LoadedCount(), 1);
    load->allowActivation = true;
    StepFrames(1);
    const auto survivor = Object::Create("survivor", Scenes::Find("menu"));
    // The object was created under the menu scene and would go with it; this keeps it through the
    // unload and the later load.
    Scenes::KeepAcrossLoads(*survivor);
    Scenes::Unload("menu");
    StepFrames(1);
    EXPECT_FALSE(Scenes::Find("menu"));
    Scenes::Load("base");
    StepFrames(1);
    EXPECT_TRUE(Scenes::Find("base")) << "a load that nobody holds back comes in at the next frame";
    StepFrames(2);
    // Unlike LoadAdditive, Load replaces what was there, so boot goes once base is in.
    EXPECT_FALSE(Scenes::Find("boot"));
    EXPECT_TRUE(Scenes::Find("base") && survivor);
}

TEST(Random, ASeedRepeatsItsDrawsWhichKeepToTheirRange) {
    const auto draws = [](std::uint64_t seed) {
        Random::Seed(seed);
        // A multiset compares how often each number was drawn, not the order of the draws.
        std::multiset<int> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(Random::Range(-2, 3));
        return drawn;
    };
    const auto first = draws(7);
    EXPECT_EQ(draws(7), first);
    EXPECT_NE(draws(8), first);
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-2, -1, 0, 1, 2}));
    // The upper bound is excluded, so -2 to 3 gives at most 2. An empty or reversed range gives
    // its first argument.
    EXPECT_EQ(std::pair(Random::Range(4, 4), Random::Range(5, 1)), std::pair(4, 5));
}
