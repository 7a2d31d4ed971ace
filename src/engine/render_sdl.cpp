#include "render.h"

namespace eng {

struct Renderer::Impl {
    int w = 0, h = 0;
};

Renderer::Renderer(bool, const std::string&, int w, int h, const std::string&, const std::string&)
    : impl_(std::make_unique<Impl>()) {
    impl_->w = w;
    impl_->h = h;
}
Renderer::~Renderer() = default;
bool Renderer::ok() const { return true; }
void Renderer::resize(int w, int h) { impl_->w = w, impl_->h = h; }
void Renderer::windowSize(int& w, int& h) const { w = impl_->w, h = impl_->h; }
void Renderer::draw(Display&, const ScreenMetrics&, const Physics*) {}
bool Renderer::savePNG(const std::string&) { return false; }
bool Renderer::pixel(int, int, std::uint8_t rgba[4]) {
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    return false;
}
SDL_Window* Renderer::window() const { return nullptr; }

}  // namespace eng
