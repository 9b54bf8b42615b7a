/*
 * Takes a generator's skill button through ready, running and cooling down. SetUp looks up the
 * working Pockle and, from the elapsed time kept by ManagersSkillsManager, shows the button ready,
 * resumes the countdown or hides it. UseSkill starts RunSkill, which passes on to CoolDown, and
 * that ends in ShowReady. _isCounting stays true from use to ShowReady, and _countdown holds the
 * routine that drives the ring, so it is stopped before another starts.
 */
#include "workers/floor/PockleSkillGameplay.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"
#include "engine/tween/Tweens.h"
#include "tutorials/TutorialsEvents.h"
#include "workers/PockleDisplay.h"
#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {
namespace {

constexpr const char* FirstSkilledPockle = "pockle_6";
constexpr const char* SkillsLesson = "08_ManagerSkills";

// The Pockles that point at their skill button once, and the flags that say they have.
constexpr std::pair<const char*, const char*> SkillPointerFlags[] = {{"pockle_6", "ShownSkillPointer_6"},
                                                                     {"pockle_1", "ShownSkillPointer_1"},
                                                                     {"pockle_3", "ShownSkillPointer_3"}};

}  // namespace

void PockleSkillGameplay::Fields(engine::Archive& archive) {
  archive("TutorialPointer", TutorialPointer);
  archive("FillColors", FillColors);
  archive("SkillImage", SkillImage);
  archive("SkillButton", SkillButton);
  archive("SkillButtonBehaviour", SkillButtonBehaviour);
  archive("ButtonRotationTransform", ButtonRotationTransform);
  archive("ButtonRotationTarget", ButtonRotationTarget);
  archive("CooldownTimerContainer", CooldownTimerContainer);
  archive("CooldownTimerLabel", CooldownTimerLabel);
  archive("FloatingButtonReference", FloatingButtonReference);
  archive("FillSlider", FillSlider);
  archive.Action("UseSkill", &PockleSkillGameplay::UseSkill);
  archive.Action("Rotate", &PockleSkillGameplay::Rotate);
}

void PockleSkillGameplay::Check(std::vector<std::string>& problems) {
  // CoolDown reads entry 0 and ShowReady entry 1.
  if (FillColors.size() != 2) problems.emplace_back("FillColors needs two colours");
}

// Routines stop with their object, so a countdown is taken up again from the stored start time.
void PockleSkillGameplay::OnEnable() {
  if (_isCounting) SetUp();
}

void PockleSkillGameplay::InitializePockleSkill(const std::string& generatorName,
                                                engine::Callback<> onStateChange) {
  // The name is empty only before the first call, so initializing again with another generator
  // does not add the handlers twice.
  if (_generatorName.empty()) {
    PocklesManager::OnPockleChanged.Add(this, &PockleSkillGameplay::PockleChanged);
    TutorialsEvents::OnTutorialCompleted.Add(this, &PockleSkillGameplay::TutorialCompleted);
    TutorialsEvents::OnTutorialStarted.Add(this, &PockleSkillGameplay::TutorialStarted);
  }
  _generatorName = generatorName;
  _onStateChange = std::move(onStateChange);
  SetUp();
}

// The level counts too, since a promotion can use up the last card.
bool PockleSkillGameplay::AreSkillsEnabled() {
  // One fixed Pockle decides for all machines, whichever Pockle works at them.
  const auto pockles = PocklesManager::Instance;
  return pockles->GetAmountCards(FirstSkilledPockle) > 0 || pockles->GetPockleLevel(FirstSkilledPockle) > 0;
}

void PockleSkillGameplay::SetUp() {
  // An old routine left running would go on writing the ring and timer of the new state.
  _countdown.Stop();
  _isCounting = false;
  const PocklePtr pockle = PocklesManager::Instance->GetPockleModelInGenerator(_generatorName);
  if (pockle && AreSkillsEnabled()) {
    SetUpSkill(pockle);
    // Reported only when the button comes back from waiting; PockleChanged makes its own report.
    if (std::exchange(_isWaitingForTutorial, false)) _onStateChange();
  } else {
    SkillButton->SetActive(false);
    // Also set when no Pockle works here. TutorialCompleted then tries SetUp again.
    _isWaitingForTutorial = true;
  }
  FloatingButtonReference->Initialize();
  if (_isCounting) {
    FloatingButtonReference->Stop();
  } else {
    FloatingButtonReference->Resume();
  }
}

void PockleSkillGameplay::SetUpSkill(const PocklePtr& pockle) {
  _pockleId = pockle->Id;
  RefreshTutorialPointer();
  _skill = ManagersSkillsManager::Instance->GetSkillForManager(pockle);
  SkillButton->SetActive(_skill != nullptr);
  if (!_skill) return;

  _skill->InitializeSkill(_generatorName);
  PockleDisplay::LoadSprite(SkillImage, _skill->GetSkillIconName());
  const float elapsed = ManagersSkillsManager::Instance->GetCooldownElapsed(_generatorName);
  // With a duration of 10 and a cooldown of 60, an elapsed time of 70 is ready, while 40 resumes
  // with 30 left. Zero or less means there is no countdown to resume.
  if (elapsed <= 0 || elapsed >= _skill->GetDuration() + _skill->GetCooldown()) {
    ShowReady();
    return;
  }
  SkillButtonBehaviour->Interactable = false;
  _isCounting = true;
  // On an inactive object only _isCounting is set, and OnEnable then runs SetUp again to start the
  // routine.
  if (Object().ActiveInHierarchy()) _countdown = StartRoutine(CoolDown(elapsed));
}

void PockleSkillGameplay::RefreshTutorialPointer() {
  bool shown = false;
  for (const auto& [pockleId, flag] : SkillPointerFlags) {
    if (_pockleId != pockleId || PlayerManager::Instance->GetFlag(flag)) continue;
    // The flag is set as soon as the pointer is shown, so the next SetUp for the same Pockle hides
    // it again.
    PlayerManager::Instance->SetFlag(flag, true);
    shown = true;
  }
  TutorialPointer->SetActive(shown);
}

void PockleSkillGameplay::PockleChanged(const std::string& generatorName, const std::string& /*pockleId*/) {
  if (generatorName == _generatorName) SetUp();
  // Runs for changes at other generators too, since a change there may matter to the listener.
  _onStateChange();
}

void PockleSkillGameplay::TutorialCompleted(const std::string& tutorialId) {
  if (tutorialId == SkillsLesson) TutorialPointer->SetActive(false);
  if (_isWaitingForTutorial && AreSkillsEnabled()) SetUp();
}

// The lesson of skills tells the player to tap this badge, so the badge points at itself meanwhile.
void PockleSkillGameplay::TutorialStarted(const std::string& tutorialId) {
  if (tutorialId == SkillsLesson && _skill && SkillButton->ActiveSelf()) TutorialPointer->SetActive(true);
}

void PockleSkillGameplay::UseSkill() {
  if (!_skill) return;
  TutorialPointer->SetActive(false);
  SkillButtonBehaviour->Interactable = false;
  // The button is locked before the skill is applied, and stays so until ShowReady.
  _skill->ApplySkill(-1);
  _countdown.Stop();
  _isCounting = true;
  _countdown = StartRoutine(RunSkill());
  AnalyticsManager::Instance->TrackCustomEvent("POCKLE_SKILL_USED",
                                               {{"pockle_id", _pockleId}, {"generator_id", _generatorName}});
  FloatingButtonReference->Stop();
}

engine::Routine PockleSkillGameplay::RunSkill() {
  const float duration = _skill->GetDuration();
  float remaining = duration;
  while (remaining > 0) {
    // Falls from 1 towards 0: with a duration of 10 and 4 remaining, the ring is at 0.4.
    FillSlider->FillAmount = remaining / duration;
    co_await engine::EndOfFrame();
    remaining -= engine::Time::Delta();
  }
  // The whole duration is passed as consumed, which leaves exactly the cooldown to wait.
  co_await CoolDown(duration);
}

engine::Routine PockleSkillGameplay::CoolDown(float consumed) {
  const int64_t start = TimeHelper::GetTimeInServer();
  const double cooldown = _skill->GetCooldown();
  // Resuming 4 into a skill with duration 10 and cooldown 60 gives 66, the rest of the skill plus
  // the full cooldown.
  const double total = cooldown + _skill->GetDuration() - consumed;
  FillSlider->Color = FillColors.at(0);
  CooldownTimerContainer->SetActive(true);
  PockleDisplay::SetGrey(SkillImage, true);

  double remaining = total;
  while (remaining > 0) {
    // Remaining time above the cooldown would give a negative fill, so it is held at 0: 66 of 60
    // shows empty, 30 of 60 shows half.
    FillSlider->FillAmount = static_cast<float>(std::max(1 - remaining / cooldown, 0.0));
    CooldownTimerLabel->SetText(FormatHelper::Instance->FormatTimer(remaining, "DigitalClockShortFormatter"));
    co_await engine::EndOfFrame();
    // Measured from the server clock instead of summing frame times, so slow or skipped frames do
    // not stretch the wait.
    remaining = total - static_cast<double>(TimeHelper::GetTimeInServer() - start);
  }
  // The punch marks a countdown that ran out here; SetUpSkill calls ShowReady directly and skips
  // it.
  engine::PunchScale(SkillButtonBehaviour->Object(), engine::Vec3::All(0.2f), 0.3f, 0, 0);
  ShowReady();
}

void PockleSkillGameplay::ShowReady() {
  _isCounting = false;
  FillSlider->FillAmount = 1;
  FillSlider->Color = FillColors.at(1);
  CooldownTimerContainer->SetActive(false);
  SkillButtonBehaviour->Interactable = true;
  PockleDisplay::SetGrey(SkillImage, false);
  FloatingButtonReference->Resume();
  // Also raised when SetUp finds the skill ready. ManagerSkillVfx answers by bringing in its ready
  // effects.
  ManagersSkillsManager::OnSkillReady.Raise(_generatorName);
}

void PockleSkillGameplay::Rotate() {
  if (!ButtonRotationTransform || !ButtonRotationTarget) return;
  const engine::Vec3 direction =
      ButtonRotationTarget->WorldPosition() - ButtonRotationTransform->WorldPosition();
  // atan2 gives -180 to 180 degrees, and negative angles are moved up by a full turn, so -90
  // becomes 270.
  const float degrees = engine::ToDegrees(std::atan2(direction.Y, direction.X));
  ButtonRotationTransform->SetRotation(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace moonmill
