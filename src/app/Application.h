// The whole game, as a window, a page or a headless driver runs it. One at a time in a process.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Painter.h"
#include "engine/Renderer.h"
#include "platform/Host.h"

class Application : public HostClient {
public:
    // Throws when the scene cannot be read.
    Application();
    ~Application() override;

    void Resize(int width, int height) override;
    void Pointer(PointerEvent event) override;
    void Update(double seconds) override;
    bool Draw() override;
    void GraphicsReset() override;
    int TargetFrameRate() const override;
    std::optional<SurfacePoint> Locate(const std::string& path) const override;

    // Where the paths into the layer in front of the screens begin.
    static constexpr std::string_view systemLayerPath = "Kelvo_SystemLayout/";

    // The part of Draw that needs no graphics context.
    const DrawList& Paint();
    const Camera& GetCamera() const { return *camera; }

private:
    std::optional<SurfacePoint> LocateShown(const Node& target) const;

    Handle<Camera> camera;
    Painter painter;
    std::optional<Renderer> renderer;
    std::optional<std::uint64_t> drawnRevision;
};
