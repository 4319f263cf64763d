#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/text/fonts/glyph_atlas.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace kio {

/// One face of a font file. Fonts stay open for the life of the process.
class Font {
public:
    /// What makes faces of different designs sit well together, in ems.
    struct Tuning {
        /// Added around every stroke.
        float growth = 0;
        /// Added between lines, for scripts that stack marks.
        float leading = 0;
    };

    /// The shaper's positions come in these units.
    static constexpr int kUnitsPerEm = 1024;

    Font(const std::string& file, int faceIndex, Tuning tuning);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    hb_font_t* shaper() const { return shaper_; }
    const Tuning& tuning() const { return tuning_; }
    const std::string& file() const { return file_; }
    int faceIndex() const { return faceIndex_; }

    /// Whether the pictures of outlines are made on pooled threads and only placed on the main thread, a frame or two
    /// after they are first asked for; else on the main thread within the glyph budget. Off by default. While the
    /// budget is lifted (`GlyphBudget::Unlimited`) they are made at once either way.
    static void MakeOutlinesOnWorkers(bool onWorkers);

    /// Made on first use; null while it is being made elsewhere, or this frame's glyph budget is spent.
    const GlyphImage* Image(unsigned glyph);

private:
    /// What is made, and what is on its way, shared with the results coming back from other threads.
    struct Made {
        std::unordered_map<unsigned, GlyphImage> images;
        std::unordered_set<unsigned> coming;
    };

    static GlyphImage RenderPicture(FT_FaceRec_* face, unsigned glyph);
    void MakeElsewhere(unsigned glyph);

    struct Face;

    std::string file_;
    Tuning tuning_;
    int faceIndex_ = 0;
    bool hasOutlines_ = false;
    std::shared_ptr<Face> face_;
    hb_font_t* shaper_ = nullptr;
    std::shared_ptr<Made> made_ = std::make_shared<Made>();
};

}  // namespace kio
