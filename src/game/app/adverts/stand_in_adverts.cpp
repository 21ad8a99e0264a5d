/// The advertising service of a desktop build: a card that counts down in place of a video.
#include <cmath>
#include <set>
#include <thread>

#include "engine/assets/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/app/adverts/advert_service.h"
#include "game/core/prelude.h"

namespace game {
namespace {

constexpr float kLoadSeconds = 0.5f;

/// A real service calls back on its own thread, and the game must bear that. Waiting for it keeps runs repeatable.
void OnAnotherThread(const std::function<void()>& call) { std::thread(call).join(); }

class AdvertCard : public Component {
 public:
  float Duration = 5;  ///< Real seconds: the game's time stands still meanwhile.
  Handle<Label> CountDown;
  Handle<Slider> Progress;
  Handle<Button> Close;
  Callback<void(bool watched)> Ended;

  static void Describe(Type<AdvertCard>& type) {
    type.Field("Duration", &AdvertCard::Duration);
    type.Field("CountDown", &AdvertCard::CountDown);
    type.Field("Progress", &AdvertCard::Progress);
    type.Field("Close", &AdvertCard::Close);
  }

 private:
  void OnCreated() override {
    Close->Clicked.Add(this, [this] { End(false); });
  }

  void OnUpdate() override {
    // The first frame after a pause of the application is long, and nobody has watched it.
    m_Watched += std::min(Time::RealDelta(), Time::kMaxDelta);
    CountDown->SetText(ToText(static_cast<int>(std::ceil(Duration - m_Watched))));
    Progress->SetValue(m_Watched / Duration);
    if (m_Watched >= Duration) End(true);
  }

  void End(bool watched) {
    Owner()->SetActive(false);
    Owner()->Destroy();
    Ended(watched);
  }

  float m_Watched = 0;
};

const Registered<AdvertCard> kTypes;

class StandInAdverts : public AdvertService, public Object {
 public:
  void Initialize(const std::string& applicationId, const std::string& key, AdvertInitListener& listener) override {
    const bool isSetUp = !applicationId.empty() && !key.empty();
    OnAnotherThread([&] { isSetUp ? listener.initSuccess() : listener.initFail("no application id or key is set"); });
  }

  void SetDebugLogging(bool) override {}  // It has nothing to add to what the callbacks tell.
  void Subscribe(AdvertListener& listener) override { m_Listener = &listener; }
  bool IsReady(const std::string& placementId) const override { return m_Ready.contains(placementId); }

  void AutoLoad(const std::vector<std::string>& placementIds) override {
    for (const std::string& id : placementIds) {
      if (!IsReady(id) && m_Loading.insert(id).second) StartTask(this, Load(id));
    }
  }

  void Show(const std::string& placementId, const std::map<std::string, std::string>& extra) override {
    AdvertInfo info{placementId, extra.contains("Scenario") ? extra.at("Scenario") : "", ""};
    const Handle<SceneObject> card = m_Ready.erase(placementId) ? Instantiate("AdvertCard") : nullptr;
    if (!card) {
      info.Error = "there is nothing to show";
      return Tell(&AdvertListener::onAdVideoPlayFail, info);
    }
    card->GetComponent<AdvertCard>()->Ended = {this, [this, info](bool watched) { Finish(info, watched); }};
    Tell(&AdvertListener::onAdVideoStartEvent, info);
  }

 private:
  Routine Load(std::string placementId) {
    co_await RealSeconds(kLoadSeconds);
    m_Loading.erase(placementId);
    m_Ready.insert(placementId);
    Tell(&AdvertListener::onAdLoad, {placementId, "", ""});
  }

  void Finish(const AdvertInfo& info, bool watched) {
    if (watched) {
      Tell(&AdvertListener::onAdVideoEndEvent, info);
      Tell(&AdvertListener::onReward, info);
    }
    Tell(&AdvertListener::onAdVideoClosedEvent, info);
  }

  void Tell(void (AdvertListener::*callback)(const AdvertInfo&), const AdvertInfo& info) {
    if (m_Listener) OnAnotherThread([&] { (m_Listener->*callback)(info); });
  }

  AdvertListener* m_Listener = nullptr;
  std::set<std::string> m_Loading;
  std::set<std::string> m_Ready;
};

}  // namespace

std::unique_ptr<AdvertService> MakeAdvertService() { return std::make_unique<StandInAdverts>(); }

}  // namespace game
