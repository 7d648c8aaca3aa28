/*
 * Speaks text by synthesising it on a worker thread and playing the result through one shared
 * source. Speak cleans the text on the caller's thread, the worker turns it into a WAV in memory,
 * and the result goes back through the pool's own thread to Loop::Post, where it is decoded and
 * played. A shared counter ties the stages together: each Speak or Silence raises it, and a stage
 * whose number is outdated gives up.
 */
#include "engine/audio/DeviceSpeech.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/Loop.h"
#include "engine/ui/detail/Host.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>
#include <flite/flite.h>

#include <atomic>

extern "C" cst_voice* register_cmu_us_slt(const char* voiceFolder);

namespace {

/// Counts calls of Speak() and Silence(), so that an overtaken text is neither made nor played.
std::atomic<int> turn = 0;
// Not atomic, unlike the counter: the worker's job must leave it alone, and only the posted
// closure and the public functions touch it.
bool synthesising = false;

AudioSource& Mouth() {
    static AudioSource source;
    return source;
}

/// One thread, because a voice cannot be used by two at once.
QThreadPool& Worker() {
    // The pool is a child of Host::Owner() and dies with it. The QPointer then reads null, and the
    // next call makes a new pool under the current owner.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(Host::Owner());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

std::string ToWav(const cst_wave& wave) {
    const quint32 size = wave.num_samples * sizeof(short);
    const quint32 rate = wave.sample_rate;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36: 1000 samples give a
    // size of 2000 and 2036 here.
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    constexpr quint16 Pcm = 1, Mono = 1, BytesPerSample = 2, BitsPerSample = 16;
    out << quint32(16) << Pcm << Mono << rate << rate * BytesPerSample << BytesPerSample << BitsPerSample;
    out.writeRawData("data", 4);
    out << size;
    for (const short sample : std::span(wave.samples, wave.num_samples)) out << sample;
    return bytes.toStdString();
}

std::string Synthesise(const std::string& text) {
    static cst_voice* const voice = register_cmu_us_slt(nullptr);
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
    return wave ? ToWav(*wave) : std::string();
}

std::string Pronounceable(std::string_view text) {
    static const QRegularExpression tag("<[^<>]*>");
    static const QRegularExpression foreign("[^ -~]");
    // The curly apostrophe has to become a plain one before the last step, which would turn
    // "don’t" into "don t".
    QString plain = QString::fromUtf8(text.data(), std::ssize(text)).remove(tag).replace(u'’', '\'');
    // Decomposing first keeps the letter of "é" while its accent goes.
    static const QRegularExpression accent("\\p{M}");
    return plain.normalized(QString::NormalizationForm_KD).remove(accent).replace(foreign, " ").trimmed().toStdString();
}

} // namespace

void DeviceSpeech::Speak(std::string_view text) {
    // Raises the counter before it is captured below, so that myTurn is this call's own number.
    Silence();
    if (!Host::Owner()) return;
    synthesising = true;
    QThreadPool* worker = &Worker();
    worker->start([worker, words = Pronounceable(text), myTurn = turn.load(), busy = Loop::Busy()] {
        if (myTurn != turn) return;
        const auto play = [myTurn, wav = words.empty() ? "" : Synthesise(words)] {
            // Checked again because synthesis takes time. An overtaken text leaves the flag alone,
            // since it now belongs to the newer call.
            if (myTurn != turn) return;
            synthesising = false;
            Mouth().Play(AudioClip::Decode(wav));
        };
        // Runs on the thread the pool object lives in, so Loop::Post is not called from the worker
        // thread.
        QMetaObject::invokeMethod(worker, [play, busy] { Loop::Post(play); }, Qt::QueuedConnection);
    });
}

void DeviceSpeech::Silence() {
    ++turn;
    synthesising = false;
    Mouth().Stop();
}

bool DeviceSpeech::IsSynthesising() {
    return synthesising;
}

bool DeviceSpeech::IsSpeaking() {
    return synthesising || Mouth().IsPlaying();
}
