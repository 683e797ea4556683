#pragma once
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <memory>

namespace mw {
class Texture;
}

namespace mw::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: any of the four.
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture (a texture region) or a plain colour in the object's rect, optionally with rounded
// corners, kept to the picture's aspect, or partly filled (timers, power bars).
// The picture it shows is a Texture; the pixels in memory behind one are a PixelBuffer (engine/render).
class Image : public Graphic {
public:
    Image() : Graphic(Color::White(), true) {}

    // The picture; null draws plain colour. The image shares in owning it, so a picture lives
    // as long as anything shows it (the game's art cache lets go of pictures no one holds).
    const std::shared_ptr<const Texture>& sprite() const { return spriteRef_; }
    void SetSprite(std::shared_ptr<const Texture> texture, glm::vec4 uv = {0, 0, 1, 1});
    glm::vec4 uvRect() const { return uv_; }

    ImageType type() const { return type_; }
    void SetType(ImageType t) { Change(type_, t); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { Change(fillMethod_, m); }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { Change(fillOrigin_, o); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { Change(fillClockwise_, cw); }
    // 0..1; values outside are clamped. Only drawn for ImageType::Filled.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { Change(preserveAspect_, on); }
    // Corner radius in reference units (ignored by radial fills).
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { Change(cornerRadius_, r); }

    void Populate(DrawList2D& list, const Rect& rect) override;

    // The rect the picture occupies inside `rect` (after preserve-aspect).
    Rect PictureRect(const Rect& rect) const;

protected:
    Image(const Color& color, float cornerRadius) : Graphic(color, true), cornerRadius_(cornerRadius) {}

private:
    std::shared_ptr<const Texture> spriteRef_;
    const Texture* sprite_ = nullptr;  // spriteRef_'s texture, what drawing reads
    glm::vec4 uv_{0, 0, 1, 1};
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.0f;
};

// Adds a rectangle with rounded corners (radius in pixels) as a triangle fan; texture
// coordinates follow the position across `uvSpace` (the full picture rect).
void AddRoundedRect(DrawList2D& list, const Rect& r, float radius, const Color& color, const Texture* texture,
                    const Rect& uvSpace, glm::vec4 uv);
// Adds the part of `r` swept from `origin` by `amount` of a full turn.
void AddRadialFill(DrawList2D& list, const Rect& r, float amount, FillOrigin origin, bool clockwise,
                   const Color& color, const Texture* texture, glm::vec4 uv);

}  // namespace mw::ui
