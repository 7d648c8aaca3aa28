/*
 * Turns art files into variants, configurations and mistakes. Compile gathers the files, runs
 * CompileFile on each through its own asynchronous job, joins the results in file order, and then
 * looks for bundles made twice. Within a file the interpreter passes declarations to a callback,
 * where Declaration reads the options and asks the same interpreter to draw the skins for each
 * look, level and view. A mistake is caught at its declaration and does not reach the interpreter
 * from there.
 */
#include "art/compiler/Compiler.h"

#include <future>

#include <fmt/format.h>

#include "art/compiler/Interpreter.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::set<std::string> NumberFields{
    "scaleMultiplier", "uiScaleMultiplier", "PosX", "PosY", "PosZ", "uiPosX", "uiPosY", "baseUiY"};

// "wolf-down" becomes "wolf-up", and a name without "down" gets an ending instead: "wolf" becomes
// "wolf-up". Each replacement shortens the name, so the loop ends.
std::string BackName(std::string name) {
    if (name.find("down") == name.npos) return name + "-up";
    for (size_t at; (at = name.find("down")) != name.npos;) name.replace(at, 4, "up");
    return name;
}

/// What a rig that has no `tap` of its own does when it is tapped: it squashes down onto its feet and springs back.
SkeletonAnimation Squash() {
    using Channel = AnimationTrack::Channel;
    // The tracks start and end at 1, so the rig returns to its own size. Height drops to .86 while
    // width grows to 1.08, then both overshoot the other way at .65 of the animation.
    const auto track = [](Channel channel, float squashed, float sprung) {
        return AnimationTrack{
            .bones = "root", .channel = channel, .keys = {{0, 1}, {.3f, squashed}, {.65f, sprung}, {1, 1}}};
    };
    return {"tap", .35f, {track(Channel::ScaleY, .86f, 1.05f), track(Channel::ScaleX, 1.08f, .97f)}};
}

/// An `asset`, `texture`, `config` or `rig` line, and all that comes of it.
class Declaration {
public:
    // Members are initialised in the order they are declared, so `builtIn` must stay above `name`,
    // which depends on it. Asking for argument 2 also ensures that the type and id exist wherever
    // they are read later.
    Declaration(Interpreter& interpreter, Command& command)
        : interpreter(interpreter),
          command(command),
          builtIn(command.name == "rig"),
          name(command.Argument(builtIn ? 0 : 2, builtIn ? "a name" : "a type, an id and an asset id")),
          levels(Pieces(command.Take("levels").value_or(""))),
          looks(Pieces(command.Take("looks").value_or(""))),
          skins(Pieces(command.Take("skins").value_or("default"))),
          hasBack(command.TakeNumber("back", 0) != 0),
          footprint(command.TakeNumber("size", 0)) {
        // Put first, so the plain look is made even when none is listed, and its variants come
        // before the others.
        looks.insert(looks.begin(), "default");
        if (!builtIn) ReadFields();
        // Has to follow ReadFields, which takes the remaining known options; before it, they would
        // be refused as unknown.
        command.RefuseOtherOptions();
        if (skins.empty()) throw Mistake("\"skins\" names none");
        if (builtIn && !levels.empty()) throw Mistake("a rig has no levels");
        if (command.name == "asset" && hasBack && name.find("down") == name.npos)
            throw Mistake("art with a back view needs \"down\" in its asset id");
    }

    const std::string& Name() const { return name; }

    void AddTo(Compiled& compiled) {
        // Variants are gathered here first, so a mistake while drawing one of them adds none to
        // the result.
        std::vector<Variant> variants;
        if (command.name != "config")
            for (const std::string& look : looks)
                for (size_t stage = 0; stage < std::max<size_t>(levels.size(), 1); ++stage)
                    for (int back = 0; back <= hasBack; ++back) variants.push_back(MakeVariant(look, stage, back));
        std::ranges::move(variants, std::back_inserter(compiled.variants));
        if (!builtIn)
            for (const std::string& look : looks) compiled.configurations.push_back(Configuration(look));
    }

private:
    void ReadFields() {
        fields = {{"type", command.arguments[0]}, {"id", static_cast<int>(Number(command.arguments[1]))}};
        fields["name"] = command.Take("name").value_or(name);
        fields["skinId"] = command.Take("skinId").value_or("default");
        if (auto startLeft = command.Take("startLeft")) fields["startLeft"] = startLeft == "true" || startLeft == "1";
        for (const std::string& field : NumberFields)
            if (auto value = command.Take(field)) fields[field] = Json::parse(Print(Number(*value)));
    }

    std::string AssetId(const std::string& look) const { return look == "default" ? name : name + "-" + look; }

    Json Configuration(const std::string& look) const {
        Json configuration{{"assetId", AssetId(look)}};
        configuration.update(fields);
        // Must follow the update, which brings in the declaration's own `skinId`; any look but the
        // default replaces it.
        if (look != "default") configuration["skinId"] = look;
        configuration["path"] = AssetId(look);
        configuration["hasUpAnimation"] = hasBack;
        if (hasBack) configuration["upPath"] = BackName(AssetId(look));
        configuration["isLeveled"] = !levels.empty();
        configuration["levels"] = Json::array();
        for (const std::string& level : levels)
            configuration["levels"].push_back({{"level", int(Number(level))}, {"path", level}, {"skin", "default"}});
        return configuration;
    }

    Variant MakeVariant(const std::string& look, size_t stage, bool back) {
        // Art without levels is drawn as level 1, though its label shows no level. The stage
        // counts places in the list from 1, so with levels "1,4,7" level 4 is stage 2.
        const std::string level = levels.empty() ? "1" : levels[stage];
        Variant variant{.name = name, .place = command.line.place, .builtIn = builtIn, .footprint = footprint};
        variant.label = fmt::format("{}{}{}", levels.empty() ? "" : " L" + level, look == "default" ? "" : " " + look,
                                    back ? " back" : "");
        const std::string path = back ? BackName(AssetId(look)) : AssetId(look);
        variant.rig = Draw(
            path, {{"look", look}, {"level", level}, {"stage", std::to_string(stage + 1)}, {"back", back ? "1" : "0"}});

        const bool isTexture = command.name == "texture";
        // Only the first stage fills the bundle named after the art itself. Art with levels gets a
        // bundle for each level besides, so its first level has two homes.
        if (stage == 0) variant.homes.push_back({builtIn ? path : command.arguments[0] + "/" + path, isTexture});
        if (!levels.empty()) {
            const std::string &type = command.arguments[0], &id = command.arguments[1], view = back ? "up" : "down";
            if (look == "default")
                variant.homes.push_back({fmt::format("{}skel/{}/{}/{}", type, id, level, view), isTexture});
            else
                variant.homes.push_back({fmt::format("{}text/{}/{}/{}/{}", type, id, level, look, view), true});
        }
        return variant;
    }

    SkeletonDataPtr Draw(const std::string& rigName, Interpreter::Bindings variables) {
        auto rig = std::make_shared<SkeletonData>(SkeletonData{rigName});
        for (const std::string& skin : skins) {
            // The bindings came in by value, so setting the skin here does not touch the caller's.
            variables["skin"] = skin;
            SkeletonData drawn = interpreter.DrawSkin(command, variables);
            rig->skins.push_back(std::move(drawn.skins.front()));
            rig->only = drawn.only;
            rig->except = drawn.except;
            for (SkeletonAnimation& animation : drawn.animations)
                if (!rig->HasAnimation(animation.name)) rig->animations.push_back(std::move(animation));
        }
        // Both animations exist on every finished rig. An idle added here has no tracks, and a tap
        // drawn in the art takes the place of the squash.
        if (!rig->HasAnimation("idle")) rig->animations.push_back({"idle"});
        if (!rig->HasAnimation("tap")) rig->animations.push_back(Squash());
        return rig;
    }

    Interpreter& interpreter;
    Command& command;
    bool builtIn;
    std::string name;
    std::vector<std::string> levels, looks, skins;
    bool hasBack;
    float footprint;
    Json fields;
};

Compiled CompileFile(const fs::path& file, const std::string& only) {
    Compiled compiled;
    auto noting = [&](const std::string& place, auto step) {
        try {
            step();
        } catch (const PlacedMistake& mistake) {
            compiled.mistakes.push_back(mistake.what());
        } catch (const std::runtime_error& mistake) {
            compiled.mistakes.push_back(place + ": " + mistake.what());
        }
    };
    Interpreter interpreter([&](Interpreter& self, Command& command) {
        noting(command.line.place, [&] {
            Declaration declaration(self, command);
            // An empty `only` is found in any name. The declaration is read before its name is
            // compared, so mistakes in its options are reported even if it is then passed over.
            if (declaration.Name().find(only) != std::string::npos) declaration.AddTo(compiled);
        });
    });
    // A mistake outside a declaration stops the file, but what was compiled before it is kept.
    noting(file.string(), [&] { interpreter.RunFile(file); });
    return compiled;
}

std::vector<fs::path> ArtFiles(const std::vector<fs::path>& filesAndFolders) {
    std::vector<fs::path> files;
    for (const fs::path& path : filesAndFolders) {
        if (!fs::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        // Folders are listed in no fixed order, so the set sorts the paths and keeps the output
        // the same from run to run.
        const std::set<fs::path> entries{fs::recursive_directory_iterator(path), {}};
        for (const fs::path& entry : entries)
            if (entry.extension() == ".art" && !entry.filename().string().starts_with('_')) files.push_back(entry);
    }
    return files;
}

// `insert` leaves the first entry in place, so the message can point back to it. Built-in rigs are
// keyed apart and may share a name with an asset's bundle.
void RefuseTwins(Compiled& compiled) {
    std::map<std::pair<bool, std::string>, std::string> places;
    for (const Variant& variant : compiled.variants)
        for (const Variant::Home& home : variant.homes)
            if (auto [first, isNew] = places.insert({{variant.builtIn, home.bundle}, variant.place}); !isNew)
                compiled.mistakes.push_back(
                    fmt::format("{}: \"{}\" is already made at {}", variant.place, home.bundle, first->second));
}

} // namespace

Compiled Compile(const std::vector<fs::path>& filesAndFolders, const std::string& only) {
    std::vector<std::future<Compiled>> jobs;
    for (const fs::path& file : ArtFiles(filesAndFolders))
        jobs.push_back(std::async(std::launch::async, CompileFile, file, only));

    Compiled all;
    for (auto& job : jobs) {
        // Waiting in the order of the files, not of finishing, keeps the result steady. An
        // exception that CompileFile did not catch is thrown again here.
        Compiled one = job.get();
        std::ranges::move(one.variants, std::back_inserter(all.variants));
        std::ranges::move(one.configurations, std::back_inserter(all.configurations));
        for (std::string& mistake : one.mistakes)
            if (std::ranges::find(all.mistakes, mistake) == all.mistakes.end()) all.mistakes.push_back(mistake);
    }
    // Runs on the joined result, because the two makers of a bundle can be in different files.
    RefuseTwins(all);
    return all;
}

} // namespace art
