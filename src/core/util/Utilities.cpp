/*
 * Helpers for creating objects, measuring angles and positions, tidying typed numbers and
 * describing the device. They keep no state of their own, and several return a fallback instead of
 * failing.
 */
#include "core/util/Utilities.h"

#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Element.h"
#include "engine/world/Camera.h"

Ref<Object> Utilities::CreateInstance(const std::string& templateName, Ref<Object> parent, bool isActive) {
    const Ref<Object> object = Templates::Create(templateName, std::move(parent));
    if (object) object->SetActive(isActive);
    return object;
}

float Utilities::ClockwiseAngleOf3Points(Vector2 A, Vector2 B, Vector2 C) {
    constexpr float DegreesPerRadian = 57.29578f;
    const Vector2 a = A - B;
    const Vector2 c = C - B;
    const float lengths = std::sqrt(a.SqrLength() * c.SqrLength());
    // A zero length would otherwise divide by zero below.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN, hence the clamp.
    const float angle = std::acos(std::clamp((a.x * c.x + a.y * c.y) / lengths, -1.f, 1.f)) * DegreesPerRadian;
    // The sign of the cross product tells the side. With B at the origin, A at (0, 1) and C at (1,
    // 0) it is -1 and the result is 90; with A and C swapped it is 1 and the result is 270.
    const bool counterClockwise = a.x * c.y - a.y * c.x >= 0;
    // Testing for a positive angle keeps coinciding directions at 0 instead of 360.
    return counterClockwise && angle > 0 ? 360 - angle : angle;
}

Vector2 Utilities::GetScreenPosition(Vector3 position) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen(position) : Vector2{};
}

Vector3 Utilities::GetRandomPos(int posX, int posZ, int sizeX, int sizeZ) {
    const float x = Random::Range(float(posX), float(posX + sizeX));
    const float z = Random::Range(float(posZ), float(posZ + sizeZ));
    return {x, 0, z};
}

std::string Utilities::CleanStringForFloat(const std::string& input) {
    // Unfinished input such as "", "-" or "1." passes, while "1.2.3" and "1-2" become "0".
    const bool fits = input.find_first_not_of("0123456789.", input.starts_with('-') ? 1 : 0) == input.npos &&
                      std::ranges::count(input, '.') <= 1;
    return fits ? input : "0";
}

std::string Utilities::CleanStringForInt(const std::string& input) {
    // One digit anywhere is enough to keep the whole text, but a lone "-" becomes "0".
    return input.empty() || input.find_first_of("0123456789") != input.npos ? input : "0";
}

Json Utilities::GetSystemInfoObject() {
    return {{"graphicsMemorySize", Platform::GraphicsMemorySize()},
            {"operatingSystemFamily", Platform::Name()},
            {"gameVersion", Application::Version()},
            {"platform", "ANDROID"}};
}

void SceneObjectExtensions::SetChildrenActive(Object& object, bool state) {
    for (const Ref<Object>& child : object.Children()) child->SetActive(state);
}

bool Brimwold::Utils::IsOverlapping(const Element& a, const Element& b) {
    return a.CanvasRect().Overlaps(b.CanvasRect());
}

std::string Brimwold::Utils::ConvertIntToChar(int num) {
    // The limits are moved to the side of the constants, so a huge num cannot overflow in 'A' +
    // num. 25 gives "Z".
    if (num < -'A' || num > 0xFFFF - 'A') {
        Log::Error("{} is outside the range", num);
        return "0";
    }
    return EncodeUtf8(std::u32string(1, char32_t('A' + num)));
}
