/// What the game needs of a rewarded-video advertising service.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct AdvertInfo {
  std::string PlacementId;
  std::string Scenario;
  std::string Error;  ///< Of a failure.
};

/// Both listeners are called on a thread of the service's, and must outlive it.
class AdvertInitListener {
 public:
  virtual void initSuccess() = 0;
  virtual void initFail(const std::string& message) = 0;

 protected:
  ~AdvertInitListener() = default;
};

class AdvertListener {
 public:
  virtual void onAdLoad(const AdvertInfo& info) = 0;
  virtual void onAdLoadFail(const AdvertInfo& info) = 0;
  virtual void onAdVideoStartEvent(const AdvertInfo& info) = 0;
  virtual void onAdVideoEndEvent(const AdvertInfo& info) = 0;
  virtual void onAdVideoPlayFail(const AdvertInfo& info) = 0;
  virtual void onAdClick(const AdvertInfo& info) = 0;
  /// Comes before the close, and only for a video that was watched to its end.
  virtual void onReward(const AdvertInfo& info) = 0;
  virtual void onAdVideoClosedEvent(const AdvertInfo& info) = 0;

 protected:
  ~AdvertListener() = default;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual void Initialize(const std::string& applicationId, const std::string& key, AdvertInitListener& listener) = 0;
  virtual void SetDebugLogging(bool on) = 0;
  virtual void Subscribe(AdvertListener& listener) = 0;
  virtual void AutoLoad(const std::vector<std::string>& placementIds) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId, const std::map<std::string, std::string>& extra) = 0;
};

/// The service of this platform.
std::unique_ptr<AdvertService> MakeAdvertService();

}  // namespace game
