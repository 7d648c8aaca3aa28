/*
 * Turns the loaded sources into the files of the output folder, with one writer for each kind of
 * output. PackData first loads the design, the bank and the campaign, and compares the design with
 * the rules and the art; a refusal up to that point leaves the earlier output as it was. Then it
 * clears two folders and runs the writers, which share nothing but the folders and the loaded
 * data. The catalogues are written before the other bundles because the bundle made from them has
 * to be listed in the manifest. PackSounds is a separate run that touches only the sounds.
 */
#include "pack/Pack.h"

#include "engine/bundles/Bundle.h"
#include "engine/text/Strings.h"
#include "pack/design/ArtIndex.h"
#include "pack/design/Records.h"
#include "pack/design/Rules.h"
#include "pack/questions/Passage.h"
#include "pack/sound/Synth.h"

namespace pack {
namespace {

void WriteJson(const fs::path& path, const Json& json) {
    WriteFile(path, json.dump(1) + "\n");
}

// The catalogues go out twice: indented, one file each, under catalogues/, and compact, as the
// entries of the bundle that is returned for WriteBundles to encode.
Bundle WriteCatalogues(const Design& design, const fs::path& output) {
    const Json catalogues = ToWire({
        {"ItemsCollection", {{"list", design.buildings}, {"rewardBoxes", design.rewardBoxes}}},
        {"TroopCollection", {{"list", design.troops}, {"projectiles", design.projectiles}}},
        {"AvatarItemsCollection", {{"list", design.avatarItems}, {"notifications", Json::array()}}},
    });
    Bundle bundle{.name = "itemdata2"};
    for (const auto& [name, catalogue] : catalogues.items()) {
        WriteJson(output / "catalogues" / (name + ".json"), catalogue);
        bundle.entries.push_back({name, "json", catalogue.dump()});
    }
    return bundle;
}

void WriteBundles(const Bundle& catalogues, const Folders& folders) {
    const std::string platform = "Android";
    const fs::path root = folders.output / "bundles" / platform;
    BundleManifest manifest;
    // Every bundle has to pass through here, so that the manifest's hash is taken from the same
    // bytes that are written.
    const auto add = [&](const std::string& name, const std::string& bytes) {
        manifest.hashes[name] = BundleHash(bytes);
        WriteFile(root / name, bytes);
    };
    // The path below the art's bundles/ is the bundle's name, both in the manifest and under the
    // platform's folder.
    for (const fs::path& file : FilesBelow(folders.art / "bundles"))
        add(file.lexically_relative(folders.art / "bundles").string(), ReadFile(file));
    add(catalogues.name, catalogues.Encode());
    // The game asks for this one at every start, though nothing it draws needs a shader.
    add("shaders", Bundle{.name = "shaders"}.Encode());
    // Comes last, because the manifest must already hold the hash of each bundle. It is written
    // without `add` and so does not list itself.
    WriteFile(root / platform, manifest.ToBundle(platform).Encode());
}

void WriteServedRecords(const Design& design, const fs::path& output) {
    Json rewards = {{"rewards", design.rewards}};
    // The offers become neighbours of `rewards` in one object; a key of the same name would
    // replace the list.
    rewards.update(design.offers);
    WriteJson(output / "rewards.json", ToWire(rewards));
    WriteJson(output / "heroes.json", ToWire(design.heroes));
    WriteJson(output / "season.json", ToWire(design.season));
    // Written without ToWire, as is the practice list below, so LoadAchievements has to leave
    // these records in their final form.
    WriteJson(output / "achievements.json", design.achievements);
    // A name may hold slashes: `practice/1/mill` becomes bases/practice/1/mill.json.
    for (const auto& [name, base] : design.bases) WriteJson(output / "bases" / (name + ".json"), ToWire(base));
    WriteJson(output / "bases" / "practice.json", design.practice);
    WriteJson(output / "campaign" / "world.json", ToWire(design.world));
}

/// Writes the passages as one array, and their pictures beside the others.
void WritePassages(const std::vector<Passage>& passages, const Folders& folders, const fs::path& file) {
    Json list = Json::array();
    for (const Passage& passage : passages) {
        list.push_back(PassageToWire(passage));
        // The passage is already in the list, so one without a picture is still served.
        if (passage.picture.empty()) continue;
        // A picture is looked for beside the passage's own source file.
        WriteFile(folders.output / "images" / PicturePath(passage),
                  ReadFile(folders.content / passage.file.parent_path() / passage.picture));
    }
    WriteJson(folders.output / file, list);
}

void WriteReading(const Bank& bank, const Campaign& campaign, const Folders& folders) {
    for (const auto& [grade, passages] : bank)
        WritePassages(passages, folders, fs::path("questions") / fmt::format("{}.json", grade));
    // The bands share their folder with world.json, so no band may be called `world`.
    for (const auto& [band, passages] : campaign)
        WritePassages(passages, folders, fs::path("campaign") / fmt::format("{}.json", band));
}

void CheckSeasonPictures(const Json& season, const fs::path& content) {
    for (auto [field, folder] : {std::array{"seasonIconPath", "seasonicons"},
                                 {"seasonBgPath", "seasonwindowbg"},
                                 {"endPopupImage", "seasonpopups"}}) {
        // An empty file name fails the check too, since the path then leads to a folder and not to
        // a regular file.
        const fs::path picture = fs::path("images") / folder / StringField(season, field);
        Require(fs::is_regular_file(content / picture), "season.jsonc: there is no picture {}", picture.string());
    }
}

/// The lessons of the older question window: one of several pages for each skill of the bank.
void WriteLessons(const Folders& folders) {
    const Json lessons = ReadSource(folders.content / "lessons.jsonc");
    // Only the bank's skills are looked up; any other entry of the file is written along with
    // them.
    for (const std::string_view skill : Skills) {
        const auto lesson = lessons.find(skill);
        Require(lesson != lessons.end(), "lessons.jsonc: there is no lesson for {}", skill);
        Require(lesson->contains("title") && lesson->at("content").is_array() && !lesson->at("content").empty(),
                "lessons.jsonc: the lesson for {} needs a title and its paragraphs", skill);
    }
    WriteJson(folders.output / "lessons.json", lessons);
}

} // namespace

void PackData(const Folders& folders) {
    const ArtIndex art(folders.art);
    const Design design = LoadDesign(folders.content, art);
    // Only the names of the scores matter here; rendering them is left to PackSounds.
    CheckRules(design, NamesOf(LoadScores(folders.content)));
    CheckSeasonPictures(design.season, folders.content);
    const Bank bank = LoadBank(folders.content);
    const Campaign campaign = LoadCampaign(folders.content, bank);
    const std::vector<std::string> missingArt = art.Missing(design);
    // All the gaps are reported in one message, a line each, so that one run shows everything
    // there is to draw.
    Require(missingArt.empty(), "{}", Join(missingArt, "\n"));

    // Clears away bundles and pictures whose source is gone. This must come before the writers,
    // since several of them fill these two folders.
    for (const char* folder : {"bundles", "images"}) fs::remove_all(folders.output / folder);
    WriteBundles(WriteCatalogues(design, folders.output), folders);
    WriteJson(folders.output / "assets.json", art.Configs());
    WriteServedRecords(design, folders.output);
    WriteReading(bank, campaign, folders);
    WriteLessons(folders);
    // The path is taken relative to the content folder and not to its images/, which keeps the
    // `images/` prefix in the output.
    for (const fs::path& picture : FilesBelow(folders.content / "images"))
        WriteFile(folders.output / picture.lexically_relative(folders.content), ReadFile(picture));
    // What the art compiler made of the drawings, such as the season's trailer.
    for (const fs::path& film : FilesBelow(folders.art / "images"))
        WriteFile(folders.output / film.lexically_relative(folders.art), ReadFile(film));
}

void PackSounds(const Folders& folders) {
    // Loaded before the old sounds are removed, so that scores which fail to load cost nothing.
    const Scores scores = LoadScores(folders.content);
    fs::remove_all(folders.output / "sounds");
    for (const auto& [name, score] : scores)
        WriteFile(folders.output / "sounds" / (name + ".wav"), EncodeWav(Render(score)));
}

} // namespace pack
