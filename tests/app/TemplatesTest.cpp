#include "engine/runtime/Templates.h"
#include "support/Journey.h"

using AllTemplates = Journey;

// A QML warning is logged as an exception, which fails the test; a missing child throws.
TEST_F(AllTemplates, CanBeMadeWithoutAWarningOrAMissingChild) {
    Start();
    // Below a hidden parent the layouts are made and the children found, but no script wakes and starts its work.
    const Ref<Object> shelf = Object::Create("Shelf");
    shelf->SetActive(false);
    ASSERT_THAT(Templates::Names(), testing::Contains("ShopWindow"));
    for (const std::string& name : Templates::Names()) {
        SCOPED_TRACE(name);
        Templates::Create(name, shelf);
        driver.Step();
        shelf->DestroyChildren();
        driver.Step();
    }
}
