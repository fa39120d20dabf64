// A small scene that uses each device once, behind the game's own two programs: `sandbox play ...`, `sandbox drive
// ...`.

#include "app/programs.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/physics/physics.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {
namespace {

/// Shows where its ball is, so that the physics is part of the driver's state.
class Tracker : public Component {
public:
    explicit Tracker(Ref<Text> label) : label_(std::move(label)) {}

private:
    // Rewrites the label on every update to three decimals, so even a small drift of the ball
    // gives a different text.
    void update() override { label_->setText(fmt::format("{:.3f} {:.3f}", object().position.x, object().position.y)); }

    Ref<Text> label_;
};

Object& addBall(Object& scene, int number) {
    Object& ball = scene.child("Ball", {.at = {randomFloat(-1, 1), static_cast<float>(number) * 0.9f - 2}});
    ball.add<Sprite>({.picture = fmt::format("Blocks/Stress_{}", number)});
    ball.add<Body>();
    ball.add<Collider>({.shape = CircleShape{0.45f}});
    return ball;
}

void addWindow(Object& canvas) {
    auto frame = kit::window(canvas, "Window", {.title = "UIText/Check", .height = 420});
    auto& window = frame.root.add<Window>(frame.parts());
    frame.close.onClick(window, &Window::OnFadeOut);
    auto& message =
        kit::label(frame.body, "Message", {.text = "ストレスが降ってきました。", .at = {0, 120}, .size = {500, 60}});
    kit::inputField(frame.body, "Field", {.at = {0, 20}});
    kit::button(frame.body, "YesButton", {.label = "Common/Yes", .at = {0, -120}}).onClick(message, [&message] {
        message.setText("押されました。");
        fmt::print(stderr, "pressed\n");
    });
    window.after(0, &Window::OnFadeIn);
}

void buildSandbox(Object& scene) {
    scene.child("Camera").add<Camera>({.background = kit::kSky});
    // Two opposite corners give each wall: a floor whose top is at -5, and two sides that leave x
    // from -3 to 3 open, wider than the range the balls start in.
    for (const Rect& wall : {Rect{{-4, -6}, {4, -5}}, Rect{{-4, -6}, {-3, 9}}, Rect{{3, -6}, {4, 9}}}) {
        scene.child("Wall").add<Collider>({.shape = boxShape(wall)});
    }
    Object& canvas = kit::canvas(scene, "Canvas");
    for (int number = 2; number <= 12; ++number) addBall(scene, number);
    // Ball 1, the lowest, is left out of the loop because it alone carries the tracker, whose
    // label needs the canvas made above.
    addBall(scene, 1).add<Tracker>(kit::label(canvas, "Place", {.at = {0, 500}}));
    addWindow(canvas);
}

void openSandbox() {
    scenes().defineScene("Sandbox", buildSandbox);
    scenes().load("Sandbox");
}

} // namespace
} // namespace morvex

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    // The mode word takes the place of the program's name: with "sandbox play x" two arguments are
    // passed on, the first being "play". A word other than "play" goes to the driver.
    const morvex::Program program{argc - 1, argv + 1, MORVEX_VERSION, morvex::openSandbox};
    return std::string_view(argv[1]) == "play" ? morvex::play(program) : morvex::drive(program);
}
