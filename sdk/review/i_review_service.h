#pragma once
// The platform's in-app review service, which hands out clients.

#include <memory>

#include "sdk/review/i_review_client.h"

namespace sdk {

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<IReviewClient> CreateClient() = 0;
};

}  // namespace sdk
