#include "platform/sdl/texture.h"

#include <SDL_opengl.h>

#include <bit>
#include <string_view>

namespace kiv {
namespace {

constexpr int SMALLEST_TARGET = 16;
constexpr std::size_t MOST_LEVELS = 5;

/// SDL keeps a frame buffer for every size of target that it has ever seen. So targets come in few sizes: the powers
/// of two and those half way between.
int stock_size(int needed)
{
    const int power = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(needed, SMALLEST_TARGET))));
    return needed <= power * 3 / 4 ? power * 3 / 4 : power;
}

TexturePtr halved(SDL_Renderer& device, const Texture& whole, DrawingKinds& drawn)
{
    drawn.set(DrawingKind{DrawingKind::Onto::texture, whole.shape()}.index());
    TexturePtr half = Texture::target(device, (whole.width + 1) / 2, (whole.height + 1) / 2);
    start_drawing_on(device, *half);
    // Each pixel of the half is the mean of four texels of the whole.
    whole.filter(device, false);
    const SDL_FRect over{0, 0, static_cast<float>(whole.width) / 2, static_cast<float>(whole.height) / 2};
    SDL_SetTextureBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(&device, whole.get(), nullptr, &over);
    return half;
}

using AttachTexture = void(APIENTRY*)(GLenum target, GLenum attachment, GLenum kind, GLuint texture, GLint level);

/// How to take a texture off the frame buffer it was last drawn through; none where the device does not draw with
/// OpenGL. The frame buffer that SDL keeps for a size holds on to the last texture drawn on at that size, and with it
/// its memory, even once the texture is destroyed, until another texture of that size is drawn on: over an innings,
/// texts of ever new sizes held some megabytes so.
AttachTexture detacher(SDL_Renderer& device)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&device, &info) != 0)
        return nullptr;
    const std::string_view name = info.name;
    // SDL's OpenGL renderer draws through the extension's frame buffers, and OpenGL ES has them of its own.
    const char* function = name == "opengl"      ? "glFramebufferTexture2DEXT"
                           : name == "opengles2" ? "glFramebufferTexture2D"
                                                 : nullptr;
    return function ? reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress(function)) : nullptr;
}

void detach(SDL_Renderer& device, SDL_Texture* texture)
{
    const AttachTexture attach = detacher(device);
    if (!attach)
        return;
    SDL_Texture* const drawing_on = SDL_GetRenderTarget(&device);
    if (SDL_SetRenderTarget(&device, texture) != 0)
        return;
    SDL_RenderFlush(&device);
    attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(&device, drawing_on == texture ? nullptr : drawing_on);
}

} // namespace

Texture::~Texture()
{
    if (drawn_on_by_ && texture_)
        detach(*drawn_on_by_, texture_.get());
}

Texture::Texture(SDL_Renderer& device, SDL_TextureAccess access, int columns, int rows)
    : width{columns}, height{rows}, texture_{SDL_CreateTexture(&device, PIXEL_FORMAT, access, columns, rows)}
{
    if (!texture_)
        throw_sdl_error("cannot make a texture");
    SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
}

TexturePtr Texture::from(SDL_Renderer& device, const Bitmap& bitmap)
{
    TexturePtr texture = blank(device, bitmap);
    texture->upload(bitmap, {0, 0});
    return texture;
}

TexturePtr Texture::blank(SDL_Renderer& device, const Bitmap& bitmap)
{
    return std::make_shared<Texture>(device, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
}

TexturePtr Texture::target(SDL_Renderer& device, int width, int height)
{
    auto texture = std::make_shared<Texture>(device, SDL_TEXTUREACCESS_TARGET, stock_size(width), stock_size(height));
    texture->drawn_on_by_ = &device;
    return texture;
}

void Texture::filter(SDL_Renderer& device, bool nearest) const
{
    if (nearest == nearest_)
        return;
    // SDL sets the filter at once, but may still hold earlier drawing with this texture.
    SDL_RenderFlush(&device);
    SDL_SetTextureScaleMode(get(), nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    nearest_ = nearest;
}

void Texture::upload(const Bitmap& bitmap, SDL_Point corner)
{
    const SDL_Rect area{corner.x, corner.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(get(), &area, bitmap.pixels.data(), bitmap.pitch());
}

void Texture::upload_rows(const Bitmap& bitmap, int first, int count)
{
    const SDL_Rect area{0, first, bitmap.width, count};
    SDL_UpdateTexture(get(), &area, &bitmap.at(0, first), bitmap.pitch());
}

void start_drawing_on(SDL_Renderer& device, const Texture& texture)
{
    SDL_SetRenderTarget(&device, texture.get());
    SDL_SetRenderDrawColor(&device, 0, 0, 0, 0);
    SDL_RenderClear(&device);
}

const MipChain::Level& MipChain::level_for(SDL_Renderer& device, double shown_density, DrawingKinds& drawn)
{
    std::size_t level = 0;
    for (; level + 1 < MOST_LEVELS && levels_[level].density > shown_density * MOST_TEXELS; ++level)
        if (level + 1 == levels_.size())
            levels_.push_back({halved(device, *levels_[level].texture, drawn), levels_[level].density / 2});
    return levels_[level];
}

std::size_t MipChain::bytes() const
{
    std::size_t sum = 0;
    for (const Level& level : levels_)
        sum += level.texture->bytes();
    return sum;
}

} // namespace kiv
