#pragma once

#include "engine/ui/Element.h"

class PictureItem;
class Sprite;

/// The kit's Picture.
class Image : public Element {
public:
    /// A drawing of content/icons, by its path there without ".svg". An empty name shows nothing.
    void SetIcon(const std::string& name) { Set("source", name); }
    std::string Icon() const { return GetText("source"); }
    /// Art from a bundle, or from `Art::Picture`. Null shows nothing.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// A PNG, JPEG or SVG file's bytes. False, with nothing changed, when they are none of these or far too large.
    bool SetEncoded(std::string_view bytes);
    /// The size of what is shown, in its own units; zero when that is nothing.
    Vector2 NaturalSize() const;

private:
    PictureItem& Picture() const;
};
