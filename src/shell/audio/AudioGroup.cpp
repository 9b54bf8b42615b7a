/*
 * Answers the audio events for one group of sounds. While enabled, a group is listed with the
 * manager and subscribed to the static events; a request reaches all subscribed groups, and the
 * Find methods drop it unless the id matches. They turn a name into one voice, and the
 * AudioElement does the rest. Bus events carry no id and so act on every subscribed group. Sfxs
 * and Music hold the voices, extra copies included, and the remaining methods edit or play those
 * lists directly.
 */
#include "shell/audio/AudioGroup.h"

#include "core/helpers/LogHelper.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "shell/audio/AudioManager.h"

namespace moonmill {
namespace {

// The later one wins a tie.
engine::Ref<AudioElement> LongestPlaying(const AudioGroup::Elements& voices) {
  // Stays empty when there are no voices, which is how FindToStop answers for an unknown name.
  engine::Ref<AudioElement> longest;
  for (const auto& voice : voices) {
    if (!longest || voice->Source->Position() >= longest->Source->Position()) longest = voice;
  }
  return longest;
}

}  // namespace

void AudioGroup::Fields(engine::Archive& archive) {
  archive("DontDestroy", DontDestroy);
  archive("Id", Id);
  archive("GroupPlaylist", GroupPlaylist);
  archive("OneMusicAtATime", OneMusicAtATime);
  archive("Sfxs", Sfxs);
  archive("Music", Music);
}

void AudioGroup::OnCreate() {
  if (DontDestroy) engine::Scenes::KeepAcrossScenes(Object());
}

// Needs an existing manager, whose bus switches must already be loaded because they are read
// below.
void AudioGroup::OnEnable() {
  AudioManager& manager = *AudioManager::Instance;
  manager.AddAudioGroup(*this);
  manager.LoadPlaylist(GroupPlaylist);

  AudioEvents::OnPlay.Add(this, &AudioGroup::Play);
  AudioEvents::OnPlayWithCrossfade.Add(this, &AudioGroup::PlayWithCrossfade);
  AudioEvents::OnPlayCustomVolume.Add(this, &AudioGroup::PlayCustomVolume);
  AudioEvents::OnPlayTargetVolume.Add(this, &AudioGroup::PlayTargetVolume);
  AudioEvents::OnPlayWithFadeIn.Add(this, &AudioGroup::PlayWithFadeIn);
  AudioEvents::OnPause.Add(this, &AudioGroup::Pause);
  AudioEvents::OnUnpause.Add(this, &AudioGroup::Unpause);
  AudioEvents::OnStop.Add(this, &AudioGroup::Stop);
  AudioEvents::OnStopWithFadeOut.Add(this, &AudioGroup::StopWithFadeOut);
  AudioEvents::OnFade.Add(this, &AudioGroup::Fade);
  AudioEvents::OnMuteBus.Add(this, &AudioGroup::MuteBus);
  AudioEvents::OnUnmuteBus.Add(this, &AudioGroup::UnmuteBus);
  AudioEvents::OnUpdateBusVolume.Add(this, &AudioGroup::UpdateBusVolume);

  // A bus may have been switched while this group was not subscribed, so it takes over both states
  // now and does not wait for the next event.
  manager.MusicBusOn() ? UnmuteBus(AudioBusEnum::MUSIC) : MuteBus(AudioBusEnum::MUSIC);
  manager.SfxBusOn() ? UnmuteBus(AudioBusEnum::SFX) : MuteBus(AudioBusEnum::SFX);
  // The exchange sets the flag and gives its old value, so the copies are made on the first enable
  // only. Enabling the group again would otherwise add another set.
  if (!std::exchange(_hasVoices, true)) AddVoices();
}

void AudioGroup::OnDisable() {
  // The manager may be gone before the group. The events are static and outlive both, so the
  // subscriptions below are removed in either case.
  if (const engine::Ref<AudioManager> manager = AudioManager::Instance) {
    manager->RemoveAudioGroup(*this);
    manager->UnloadPlaylist(GroupPlaylist);
  }
  for (engine::Subscribers* event : std::initializer_list<engine::Subscribers*>{
           &AudioEvents::OnPlay, &AudioEvents::OnPlayWithCrossfade, &AudioEvents::OnPlayCustomVolume,
           &AudioEvents::OnPlayTargetVolume, &AudioEvents::OnPlayWithFadeIn, &AudioEvents::OnPause,
           &AudioEvents::OnUnpause, &AudioEvents::OnStop, &AudioEvents::OnStopWithFadeOut,
           &AudioEvents::OnFade, &AudioEvents::OnMuteBus, &AudioEvents::OnUnmuteBus,
           &AudioEvents::OnUpdateBusVolume}) {
    event->RemoveAll(this);
  }
}

void AudioGroup::AddVoices() {
  // AllElements gives a copy of the lists. Looping over Sfxs or Music itself would break, as
  // push_back below can move their storage, and the new copies would be visited too.
  for (const auto& element : AllElements()) {
    if (element->Voices < 2) continue;
    engine::SceneObject& original = element->Object();
    original.SetAsLastSibling();
    // The original counts as voice 1. With Voices at 3 the loop adds voices 2 and 3, three in all.
    for (int voice = 2; voice <= element->Voices; ++voice) {
      const auto copy = engine::Duplicate(original, Object());
      copy->Name = engine::Format("{0} Voice[{1}]", original.Name, voice);
      ListOf(element->Bus).push_back(copy->Get<AudioElement>());
    }
    // Renamed last, because the copies' names are built from the original's plain name. Only the
    // scene object's name changes; requests go by the element's Name.
    original.Name = engine::Format("{0} Voice[1]", original.Name);
  }
}

AudioGroup::Elements AudioGroup::AllElements() const {
  Elements all = Sfxs;
  all.insert(all.end(), Music.begin(), Music.end());
  return all;
}

AudioGroup::Elements AudioGroup::ElementsNamed(const std::string& audioName) const {
  const std::string name = engine::ToLower(audioName);
  Elements named = AllElements();
  std::erase_if(named, [&](const auto& element) { return element->Name != name; });
  return named;
}

// Picks the voice that a request acts on. A foreign id is normal, since every group hears the
// request, and returns silently; an unknown name in the right group is logged.
engine::Ref<AudioElement> AudioGroup::FindAudio(const std::string& audioName, int groupId) const {
  if (groupId != Id) return {};
  const Elements voices = ElementsNamed(audioName);
  if (voices.empty()) {
    LogHelper::LogWarning(engine::Format("Audio \"{0}\" not found", audioName));
    return {};
  }
  // The first match decides. Effects come before music, so an effect hides a track of the same
  // name.
  if (voices.front()->Voices <= 1) return voices.front();
  // A voice at position 0 counts as free. With positions 2.5, 0 and 1 the second voice is taken;
  // with 2.5, 4 and 1 none is free, so the one at 4, the furthest along, is reused.
  const auto idle =
      std::ranges::find_if(voices, [](const auto& voice) { return voice->Source->Position() == 0; });
  return idle != voices.end() ? *idle : LongestPlaying(voices);
}

engine::Ref<AudioElement> AudioGroup::FindToPlay(const std::string& audioName, int groupId) {
  const auto element = FindAudio(audioName, groupId);
  // The music stops only after the lookup succeeds, so an unknown name or another group's id
  // leaves the current track playing.
  if (element && OneMusicAtATime && element->Bus == AudioBusEnum::MUSIC) StopAllMusic();
  return element;
}

// Takes the voice that is furthest along, so one stop request ends one voice and leaves the others
// playing. Unlike FindAudio, it logs nothing for an unknown name.
engine::Ref<AudioElement> AudioGroup::FindToStop(const std::string& audioName, int groupId) const {
  return groupId == Id ? LongestPlaying(ElementsNamed(audioName)) : nullptr;
}

void AudioGroup::Play(const std::string& audioName, bool loop, int groupId) {
  if (const auto element = FindToPlay(audioName, groupId)) element->Play(loop);
}

void AudioGroup::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                   float crossfadeTime) {
  // Uses FindAudio because FindToPlay would cut the old music off at once and leave nothing to
  // fade out.
  const auto element = FindAudio(audioName, groupId);
  if (!element) return;
  if (OneMusicAtATime && element->Bus == AudioBusEnum::MUSIC) {
    for (const auto& music : Music) {
      if (music->Source->Playing()) music->StopWithFadeOut(crossfadeTime);
    }
  }
  // The chosen track may itself be playing and have just been told to fade out. Starting it last
  // kills that fade, so its completion does not stop the new playback.
  element->PlayWithFadeIn(crossfadeTime, loop);
}

void AudioGroup::PlayCustomVolume(const std::string& audioName, float volume, bool loop, int groupId) {
  if (const auto element = FindToPlay(audioName, groupId)) element->PlayCustomVolume(volume, loop);
}

void AudioGroup::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop,
                                  int groupId) {
  if (const auto element = FindToPlay(audioName, groupId)) element->PlayTargetVolume(target, loop);
}

void AudioGroup::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
  if (const auto element = FindToPlay(audioName, groupId)) element->PlayWithFadeIn(fadeTime, loop);
}

void AudioGroup::Pause(const std::string& audioName, int groupId) {
  if (const auto element = FindAudio(audioName, groupId)) element->Source->Pause();
}

void AudioGroup::Unpause(const std::string& audioName, int groupId) {
  if (const auto element = FindAudio(audioName, groupId)) element->Source->Unpause();
}

void AudioGroup::Stop(const std::string& audioName, int groupId) {
  if (const auto element = FindToStop(audioName, groupId)) element->StopAudio();
}

void AudioGroup::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
  if (const auto element = FindToStop(audioName, groupId)) element->StopWithFadeOut(fadeTime);
}

void AudioGroup::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
  if (const auto element = FindAudio(audioName, groupId)) element->Fade(targetVolume, fadeTime);
}

void AudioGroup::MuteBus(AudioBusEnum bus) {
  for (const auto& element : ListOf(bus)) element->Mute();
}

void AudioGroup::UnmuteBus(AudioBusEnum bus) {
  for (const auto& element : ListOf(bus)) element->Unmute();
}

void AudioGroup::UpdateBusVolume() {
  for (const auto& element : AllElements()) element->UpdateBusVolume();
}

void AudioGroup::CreateAudio(const engine::Sound& clip, bool music) {
  const AudioBusEnum bus = music ? AudioBusEnum::MUSIC : AudioBusEnum::SFX;
  // A clip appears once per list. The same clip can still be both an effect and a music track.
  if (std::ranges::any_of(ListOf(bus), [&](const auto& element) { return element->Source->Clip == clip; }))
    return;
  const auto object = engine::SceneObject::Create(engine::ToLower(clip.Name()), Object());
  const auto element = object->Add<AudioElement>();
  // The object was named in lower case above, the form that ElementsNamed compares with.
  element->Name = object->Name;
  element->Bus = bus;
  element->Source = object->Add<engine::SoundSource>();
  element->Source->Clip = clip;
  // Reads the clip's length, so the source and its clip must be set first.
  element->UpdateDuration();
  ListOf(bus).push_back(element);
}

// Compares the name as given, without lowering its case, and removes the first match only. An
// unknown name changes nothing.
void AudioGroup::DeleteAudio(const std::string& audioName, bool music) {
  Elements& list = music ? Music : Sfxs;
  const auto found =
      std::ranges::find_if(list, [&](const auto& element) { return element->Name == audioName; });
  if (found == list.end()) return;
  (*found)->Object().SetActive(false);
  // The object is reached through the list entry, so the entry is erased afterwards.
  engine::Destroy((*found)->Object());
  list.erase(found);
}

void AudioGroup::UpdateLists() {
  // The null test comes first, as an empty reference has no object to ask.
  const auto gone = [this](const auto& element) { return !element || !element->Object().IsWithin(Object()); };
  std::erase_if(Sfxs, gone);
  std::erase_if(Music, gone);
  // Runs after Music has been pruned, so a track dropped there leaves the playlist in the same
  // call.
  std::erase_if(GroupPlaylist->Elements,
                [this](const auto& element) { return std::count(Music.begin(), Music.end(), element) == 0; });
}

// A track can be added more than once and then plays once per entry; RemoveFromPlaylist takes out
// the first entry only.
void AudioGroup::AddToPlaylist(AudioElement& element) { GroupPlaylist->Elements.emplace_back(element); }

void AudioGroup::RemoveFromPlaylist(AudioElement& element) {
  Elements& list = GroupPlaylist->Elements;
  const auto found = std::find(list.begin(), list.end(), &element);
  if (found != list.end()) list.erase(found);
}

void AudioGroup::PlayRandom(AudioBusEnum bus) {
  const Elements& list = ListOf(bus);
  // Plays the voice directly, without FindToPlay, so OneMusicAtATime does not stop other music
  // here.
  if (!list.empty()) list[engine::Chance().Range(0, static_cast<int>(list.size()))]->Play(false);
}

void AudioGroup::StopAll() {
  StopAllSFX();
  StopAllMusic();
}

void AudioGroup::StopAllSFX() {
  for (const auto& element : Sfxs) element->StopAudio();
}

void AudioGroup::StopAllMusic() {
  for (const auto& element : Music) element->StopAudio();
}

}  // namespace moonmill
