/*
 * Runs the decoder's static hook through the inherited gate while a watch lives.
 */
#include "support/decoder_watch.h"

#include "platform/video/video_decoder.h"

DecoderWatch::DecoderWatch() {
    platform::VideoDecoder::s_onDecode = [this](const std::stop_token& stop) { Pass(stop); };
}

DecoderWatch::~DecoderWatch() {
    platform::VideoDecoder::s_onDecode = nullptr;
}
