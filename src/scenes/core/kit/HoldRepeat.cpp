/*
 * Runs a button's repeating step as a routine owned by that button. Every routine here bears one
 * shared name, which lets a new press replace the running one and lets a whole subtree be stopped
 * without knowing its buttons.
 */
#include "scenes/core/kit/HoldRepeat.h"

#include "engine/ui/Button.h"

namespace wl {
namespace {

constexpr std::string_view RoutineName = "Hold";
constexpr double FirstWait = 0.2;
constexpr double Quickening = 0.05;
constexpr double ShortestWait = 0.05;

Routine Repeat(const Button* button, HoldRepeat::Step step)
{
    // The step comes last in the condition, so it never runs once the button is released or not
    // interactive, and its false ends the loop without another wait.
    for (double wait = FirstWait; button->IsPressed() && button->GetNode().IsInteractive() && step();
         wait = std::max(wait - Quickening, ShortestWait))
        co_await Seconds(wait);
}

} // namespace

void HoldRepeat::Bind(const Layout& layout, std::string_view button, Step step, Action press, Action release)
{
    // The button is held by reference and must outlive this handler.
    const Action start = [&held = layout[button].As<Button>(), step = std::move(step), press = std::move(press)] {
        if (press)
            press();
        Start(held, step);
    };
    layout.OnPress(button, start, std::move(release));
}

void HoldRepeat::Start(Button& button, Step step)
{
    // Stopping comes before the check, so a hidden button loses its old routine too.
    button.StopRoutine(RoutineName);
    if (button.GetNode().IsActiveInHierarchy())
        button.StartRoutine(Repeat(&button, std::move(step)), RoutineName);
}

void HoldRepeat::StopBelow(Node& node)
{
    node.ForEach([](Node& below) {
        if (below.GetWidget())
            below.GetWidget()->StopRoutine(RoutineName);
    });
}

} // namespace wl
