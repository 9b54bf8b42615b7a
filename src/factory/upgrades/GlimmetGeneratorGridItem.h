/*
 * Declares the row component whose methods are split between two source files, one for the machine
 * and one for its Pockles. The scene references are public and are bound through Fields. The
 * private methods work from one shared model, which InitializeGeneratorGridItem supplies.
 */
#pragma once

#include "factory/widgets/GeneratorGridItem.h"

namespace moonmill {

// Declared only by name, since references are all this header needs; the sources that use these
// types include their headers.
class ManagerGridItem;
class ManagerSelection;
class PockleIconGridItem;
class TutorialHightlightItemGenerator;

// Adds nothing to its base except a distinct type.
class GlimmetGeneratorAnimations : public GeneratorGridItem {};

// A machine's row in the upgrades dialog: what it makes, its buy button, and its Pockles.
class GlimmetGeneratorGridItem : public engine::Component {
 public:
  // Raised after the row has marked its Pockles as seen, so listeners already find the new state.
  static inline engine::Event<> OnManagerSelectionClosed;

  // The type is qualified because the member has the same name and would otherwise hide it.
  engine::Ref<moonmill::ManagerGridItem> ManagerGridItem;
  std::vector<engine::Ref<TutorialHightlightItemGenerator>> Tutorials;
  engine::Ref<engine::Label> BuyActionLabel;
  engine::Ref<engine::Image> GeneratorIcon;
  engine::Ref<engine::Label> NameLabel;
  engine::Ref<engine::Label> LevelLabel;
  engine::Ref<engine::Label> GenerationTextLabel;
  engine::Ref<engine::Label> TimeTextLabel;
  // What the machine makes and how often, with their icons.
  std::vector<engine::Ref<engine::SceneObject>> Figures;
  engine::Ref<ProgressBar> Progress;
  engine::Ref<engine::Image> ProgressFill;
  engine::Ref<GeneratorGridItem> GridItem;
  engine::Ref<engine::Image> CurrentGlimmetImage;
  engine::Ref<engine::Image> NextGlimmetImage;
  // Takes the place of BuyButtonContainer at the maximum level.
  engine::Ref<engine::SceneObject> MaxLevelButton;
  engine::Ref<engine::SceneObject> BuyButtonContainer;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Label> BuyButtonLabel;
  // Optional: how many units an upgrade buys, while the switch buys up to the next rank.
  engine::Ref<engine::Label> BuyAmountLabel;
  // Shows the Pockle assigned to the generator, or the first available one when none is assigned.
  engine::Ref<PockleIconGridItem> MainPockleIcon;
  std::vector<engine::Ref<PockleIconGridItem>> PockleIcons;
  engine::Ref<engine::SceneObject> NewPockleDot;
  engine::Ref<ManagerSelection> ManagerSelectionBehaviour;

  void Fields(engine::Archive& archive) override;

  void InitializeGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorItemModel);
  virtual void PurchaseGenerator();
  void SendPurchaseEvent();
  // Does nothing until a model has been set.
  void Refresh();

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Dereferences the model, so it may be called only after initialisation.
  const std::string& GeneratorName() const { return _generatorItemModel->Name; }
  // Checks the model first, which lets event handlers run safely on a row that has none.
  bool Shows(const std::string& generatorName) const {
    return _generatorItemModel && generatorName == GeneratorName();
  }
  int AmountOwned() const;
  int AmountToPurchase() const;

  void SetNameLabel();
  void SetGenerationLabel(bool animate);
  void SetGeneratorImage();
  void SetTimeLabel();
  void SetNextGlimmetIcon();
  void CheckMaxLevel();
  void RefreshBuyButton();
  void ShowFigures();
  void GeneratorPurchased(const std::string& generatorName);
  void GeneratorRankUp(const std::string& generatorName);

  // The Pockles (GlimmetGeneratorGridItemPockles.cpp).
  void ShowPockles();
  void RefreshNewPockleDotNotification();
  void PockleChanged(const std::string& generator, const std::string& pockle);
  void PockleLevelUp();
  void OnManagerSelectionCloseBehaviour();

  // Null until initialised.
  std::shared_ptr<GeneratorItemModel> _generatorItemModel;
};

}  // namespace moonmill
