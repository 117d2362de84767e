#pragma once

#include "platform/engine/instance.h"

namespace kiv {

/// Opens the share sheet on a picture that was just written to the application's storage.
class obj_share_image final : public Instance {
public:
    explicit obj_share_image(std::string file_name) : myImage{std::move(file_name)} {}

    const std::string myImage;

private:
    void on_create() override;
};

} // namespace kiv
