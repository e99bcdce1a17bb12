/*
 * Holds a table of reasons and the type that carries one of them, filled in, to whoever shows it.
 * A caller names a reason as the template argument of Reason, which checks the number of values at
 * compile time and passes them on to MakeReason; that takes the English from the table and puts
 * the values in. The result keeps the code and the values beside the finished text, so a reader
 * can go back from the code to the table entry with FindReason and build the sentence anew in
 * another language. Values are reasons themselves, so one reason can hold another.
 */
#pragma once

// Why a file could not be read, analysed or tagged, as tavorin-bpm tells
// it: in English, and as a stable code with the values its English was
// made from, so that the window can say it in its user's language. Every
// such reason of Tavorin's own is in the table here, its code never
// changing once given; a reason of no code holds another's words, the
// system's or a library's, or a value such as a folder's name, as they are.
// A reason added is a line of EReason and of kReasons, and its English in
// each language's translation (translations/README.md).

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a reason's English for the window's translations, in the context
// named: lupdate reads it as QT_TRANSLATE_NOOP (translations/CMakeLists.txt),
// and the table needs no Qt.
#define TAVORIN_REASON_TEXT(context, text) text

namespace tavorin {

// Each name's number is its index in kReasons, so the names take no values of their own and must
// stand in the table's order. A name put in the middle needs its entry at the same place there,
// and one added at the end needs its entry at the end, as MakeReason indexes the table without a
// bounds check. The numbers shift when a name is inserted; the code string is what stays the same.
enum class EReason {
    kNotAudio,
    // Worded without a subject, as is kNotRegularFile; kFolderNotFile and kNotRegular say the same
    // of a file as whole sentences with "it". The two pairs have codes of their own, so they are
    // not interchangeable to whoever compares codes.
    kIsFolder,
    kNotRegularFile,
    kEndsEarly,
    kFormatChangesMidway,
    kNoSampleRate,
    kSampleFormatUnconvertible,
    kSampleRateTooLow,
    kSampleRateTooHigh,
    kNoAudio,
    // Its value is the cause, put after a colon. A reason given as the value keeps its own code:
    // with kEndsEarly the text reads "cannot decode the audio: the file ends early".
    kUndecodable,
    kTooShort,
    // Takes the seconds decoded, the seconds in full and the cause, in that order: "12", "200" and
    // "the file ends early" give "only 12 s of 200 s could be decoded; the rest is damaged (the
    // file ends early)".
    kDamaged,
    // The same without the full length, so the cause is its second value here and not its third.
    kDamagedUnknownLength,
    kNotTaggable,
    kUnopenable,
    // Its value names the format whose structure or tags are damaged, and stands in the middle of
    // the sentence.
    kTagsDamaged,
    kLinkLoop,
    kFolderNotFile,
    kNotRegular,
    // From here to kTagTooLarge the English takes no values, so these are made with Reason's
    // argument list empty and their vecValues stays empty.
    kId3Version,
    kId3HeaderFlags,
    kId3Damaged,
    kId3ExtendedHeader,
    kId3DiscardedFrame,
    // The tempo already there cannot be told, as with kMp4TempoUnreadable, kApeTempoNotText and
    // kAsfTempoUnreadable. That sets these apart from the damaged kinds, where the structure
    // around the tempo is at fault.
    kId3TempoUnreadable,
    kId3NotAtStart,
    // One of four reasons for a part found twice, with kTwoComments, kMp4TwoLists and
    // kAsfTwoDescriptions: with a tempo in only one of the two, what a player shows would depend
    // on which one it reads.
    kTwoId3Chunks,
    kCommentDamaged,
    kTwoComments,
    kFlacDamaged,
    kMp4Damaged,
    kMp4TwoLists,
    kMp4OtherMeta,
    kMp4TempoUnreadable,
    kMp4Fragmented,
    // 4 GiB is 2^32, one more than a 32-bit offset can hold. Audio that lies behind the tag moves
    // up by as much as the tag grows, and its offsets must grow with it.
    kMp4OffsetsTooLarge,
    kApeDamaged,
    kApeVersion,
    kApeReadOnly,
    kApeTempoNotText,
    kAsfDamaged,
    kAsfTwoDescriptions,
    kAsfTempoElsewhere,
    kAsfTempoUnreadable,
    kTagTooLarge,
    kDiskFull,
    kReadOnlyFileSystem,
    // For a folder that is not named; kNamedFolderNotWritable takes the folder as its value.
    kFolderNotWritable,
    // Open in any way, where kOpenForWriting is narrower and kOpenedWhileTagging tells of a
    // program that came in during the write.
    kOpenElsewhere,
    kWindowsError,
    kReadOnly,
    kImmutable,
    kAppendOnly,
    // Unlike kImmutable and kAppendOnly, which speak of the file and take no value, this and the
    // next one speak of its folder and take its name.
    kFolderImmutable,
    kFolderAppendOnly,
    kNamedFolderNotWritable,
    // Takes the folder first and the file's owner second. In a sticky folder, write permission
    // alone does not let a user replace another's file.
    kFolderSticky,
    // Takes the owner and then the group; the next two are for when just one of them is lost.
    kOwnerAndGroupUnkept,
    kOwnerUnkept,
    kGroupUnkept,
    kAttributesUnreadable,
    // Takes the attribute's name and then the cause, as kAttributeUncopied does.
    // kAttributesUnreadable takes the cause alone, since no single attribute can be named when the
    // reading of them fails as a whole.
    kAttributeUnreadable,
    kAttributeUncopied,
    kAclUnreadable,
    kAclUnkept,
    kCopyOwnerUnset,
    kCopyGroupUnset,
    kCopyUnreadable,
    kCopyPermissionsUnset,
    kCopyTimeUnset,
    kCopyTimesUnset,
    // This and the next two take no values and are worded to fit in the brackets of
    // kChangedSinceAnalysed and kChangedWhileTagging: with kSizeChanged as its value the former
    // reads "the file changed since it was analysed (its size changed)".
    kReplaced,
    kSizeChanged,
    kTimeChanged,
    kAudioUncheckable,
    kCopyAudioUndecodable,
    kCopyStreamDiffers,
    kCopyAudioDiffers,
    kCopyAudioShorter,
    kCopyAudioDecodesOtherwise,
    kCopyLacksPart,
    kCopyHasNewPart,
    // Takes the copy's part first and the original's second, the reverse of the order in time.
    kCopyPartMoved,
    kCopyPartDiffers,
    kOpenForWriting,
    kUnreadable,
    kChangedSinceAnalysed,
    // Takes the format found in the file first and the one its name claims second; swapped, the
    // sentence would still read well and say the opposite.
    kFormatNotName,
    kHardLinks,
    kNoCopy,
    kCopyNotOpened,
    // With a cause as its value; kTagNotWritten is the same sentence for when there is none to
    // give.
    kTagUnwritten,
    kTagNotWritten,
    kCopyNotReadBack,
    kCopyReadsOtherwise,
    kCopyNotReopened,
    kCopyNotWritten,
    kCopyStatusUnread,
    kOpenedWhileTagging,
    kMovedWhileTagging,
    kChangedWhileTagging,
    kCopyNotReplacing,
    // Its value is the tempo the file holds, as in kHoldsOther, where that tempo is another one
    // and an option can replace it.
    kAlreadyHolds,
    kHoldsOther,
    // Takes the confidence reached and then the least one asked for: "0.41" and "0.50" give
    // "confidence 0.41 is below 0.50".
    kConfidenceBelow,
    kNoTempo,
    // Wraps another reason and adds the option that lifts it. Given kOwnerUnkept for "root" it
    // reads "its owner (root) could not be kept (--allow-owner-change allows it)".
    kOwnerChangeAllows,
};

// One line of the table. Both strings are literals that last as long as the program, so a pointer
// to an entry or to its text can be kept without a copy.
struct SReasonEntry {
    // Not needed to find the entry, since its place does that; it is here so that ReasonsInOrder
    // can check the place.
    EReason reason;
    // Must differ from the other codes, since FindReason returns the first entry that matches.
    const char* code;
    // With %1, %2... where the values go, in the order they are given.
    const char* english;
};

// Constexpr, so that ReasonsInOrder and the value count in Reason can read it while compiling, and
// inline, so that the program holds one table and an entry has one address wherever this header is
// included. English split over several literals is joined by the compiler into one string.
inline constexpr SReasonEntry kReasons[] = {
    // Reading a file's audio.
    {EReason::kNotAudio, "not_audio", TAVORIN_REASON_TEXT("Reason", "not an audio file this program can read")},
    {EReason::kIsFolder, "is_folder", TAVORIN_REASON_TEXT("Reason", "is a folder")},
    {EReason::kNotRegularFile, "not_regular_file", TAVORIN_REASON_TEXT("Reason", "not a regular file")},
    {EReason::kEndsEarly, "ends_early", TAVORIN_REASON_TEXT("Reason", "the file ends early")},
    {EReason::kFormatChangesMidway, "format_changes_midway",
     TAVORIN_REASON_TEXT("Reason", "the audio changes its format midway")},
    {EReason::kNoSampleRate, "no_sample_rate",
     TAVORIN_REASON_TEXT("Reason", "the audio has no sample rate or channels")},
    {EReason::kSampleFormatUnconvertible, "sample_format_unconvertible",
     TAVORIN_REASON_TEXT("Reason", "the audio's sample format cannot be converted")},
    // Analysing it.
    {EReason::kSampleRateTooLow, "sample_rate_too_low",
     TAVORIN_REASON_TEXT("Reason", "a sample rate of %1 Hz is too low to analyse")},
    {EReason::kSampleRateTooHigh, "sample_rate_too_high",
     TAVORIN_REASON_TEXT("Reason", "a sample rate of %1 Hz is too high to analyse")},
    {EReason::kNoAudio, "no_audio", TAVORIN_REASON_TEXT("Reason", "holds no audio")},
    {EReason::kUndecodable, "undecodable", TAVORIN_REASON_TEXT("Reason", "cannot decode the audio: %1")},
    {EReason::kTooShort, "too_short", TAVORIN_REASON_TEXT("Reason", "too short to hold two beats")},
    {EReason::kDamaged, "damaged",
     TAVORIN_REASON_TEXT("Reason", "only %1 s of %2 s could be decoded; the rest is damaged (%3)")},
    {EReason::kDamagedUnknownLength, "damaged_unknown_length",
     TAVORIN_REASON_TEXT("Reason", "only %1 s could be decoded; the rest is damaged (%2)")},
    // Reading its tag.
    {EReason::kNotTaggable, "not_taggable",
     TAVORIN_REASON_TEXT("Reason", "it is not MP3, FLAC, Ogg Vorbis, Opus, WAV, AIFF, M4A, WavPack, Monkey's Audio "
                         "or WMA audio")},
    {EReason::kUnopenable, "unopenable", TAVORIN_REASON_TEXT("Reason", "it could not be opened for reading")},
    {EReason::kTagsDamaged, "tags_damaged",
     TAVORIN_REASON_TEXT("Reason", "its %1 structure or tags are damaged, so its tags cannot be read")},
    {EReason::kLinkLoop, "link_loop", TAVORIN_REASON_TEXT("Reason", "it is a link that leads round in a loop")},
    {EReason::kFolderNotFile, "folder_not_file", TAVORIN_REASON_TEXT("Reason", "it is a folder, not a file")},
    {EReason::kNotRegular, "not_regular", TAVORIN_REASON_TEXT("Reason", "it is not a regular file")},
    // The shapes of tag a write refuses (tags::ERefusal), whose tempo cannot
    // be written while every other byte of the file stays as it is.
    {EReason::kId3Version, "id3_version",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 tag is of a version other than 2.3 and 2.4, which cannot be written "
                         "back as it is")},
    {EReason::kId3HeaderFlags, "id3_header_flags",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 tag's header holds flags the ID3 standard does not define, which a "
                         "change could make untrue")},
    {EReason::kId3Damaged, "id3_damaged",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 tag is damaged: its frames do not run one after the other to its "
                         "padding or its end")},
    {EReason::kId3ExtendedHeader, "id3_extended_header",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 extended header holds a checksum of the frames or restrictions on "
                         "them, which a new tempo would make untrue")},
    {EReason::kId3DiscardedFrame, "id3_discarded_frame",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 tag holds a frame marked to be discarded once the tag changes (a "
                         "signature or the like)")},
    {EReason::kId3TempoUnreadable, "id3_tempo_unreadable",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 tempo frame is encrypted or compressed past reading, so the tempo it "
                         "holds is not known")},
    {EReason::kId3NotAtStart, "id3_not_at_start",
     TAVORIN_REASON_TEXT("Reason", "its ID3v2 tag does not start the file, where a tag belongs")},
    {EReason::kTwoId3Chunks, "two_id3_chunks",
     TAVORIN_REASON_TEXT("Reason", "it holds two ID3 chunks, and players differ on which one they read")},
    {EReason::kCommentDamaged, "comment_damaged",
     TAVORIN_REASON_TEXT("Reason", "its Vorbis comment is damaged: its fields run past its end")},
    {EReason::kTwoComments, "two_comments",
     TAVORIN_REASON_TEXT("Reason", "it holds two Vorbis comment blocks where FLAC allows one, and players differ on "
                         "which one they read")},
    {EReason::kFlacDamaged, "flac_damaged",
     TAVORIN_REASON_TEXT("Reason", "its FLAC metadata blocks are damaged: they do not start the stream, or run past "
                         "its end")},
    {EReason::kMp4Damaged, "mp4_damaged",
     TAVORIN_REASON_TEXT("Reason", "its MP4 atoms are damaged: they do not run one after the other to the end of the "
                         "file or of the atom holding them")},
    {EReason::kMp4TwoLists, "mp4_two_lists",
     TAVORIN_REASON_TEXT("Reason", "it holds two moov, udta, meta or ilst atoms where MP4 has one, and players "
                         "differ on which one they read")},
    {EReason::kMp4OtherMeta, "mp4_other_meta",
     TAVORIN_REASON_TEXT("Reason", "its MP4 metadata is not of the iTunes kind (a meta atom with the mdir handler), "
                         "where players look for the tempo")},
    {EReason::kMp4TempoUnreadable, "mp4_tempo_unreadable",
     TAVORIN_REASON_TEXT("Reason", "its MP4 tempo item (tmpo) holds no whole number, so the tempo it holds is not "
                         "known")},
    {EReason::kMp4Fragmented, "mp4_fragmented",
     TAVORIN_REASON_TEXT("Reason", "its MP4 audio comes in fragments after the moov atom, which a tag that grows "
                         "would move")},
    {EReason::kMp4OffsetsTooLarge, "mp4_offsets_too_large",
     TAVORIN_REASON_TEXT("Reason", "its audio lies so near 4 GiB into the file that the 32-bit chunk offsets would "
                         "not reach it once the tag grows")},
    {EReason::kApeDamaged, "ape_damaged",
     TAVORIN_REASON_TEXT("Reason", "its APE tag is damaged: its items run past it, or its header and footer disagree")},
    {EReason::kApeVersion, "ape_version",
     TAVORIN_REASON_TEXT("Reason", "its APE tag is of a version other than 1.0 and 2.0, whose items cannot be told")},
    {EReason::kApeReadOnly, "ape_read_only",
     TAVORIN_REASON_TEXT("Reason", "its APE tag or its tempo item is marked read-only")},
    {EReason::kApeTempoNotText, "ape_tempo_not_text",
     TAVORIN_REASON_TEXT("Reason", "its APE tempo item holds no text, so the tempo it holds is not known")},
    {EReason::kAsfDamaged, "asf_damaged",
     TAVORIN_REASON_TEXT("Reason", "its ASF header is damaged: its objects or attributes do not run one after the "
                         "other to the end of the object holding them")},
    {EReason::kAsfTwoDescriptions, "asf_two_descriptions",
     TAVORIN_REASON_TEXT("Reason", "it holds two extended content descriptions where ASF has one, and players differ "
                         "on which one they read")},
    {EReason::kAsfTempoElsewhere, "asf_tempo_elsewhere",
     TAVORIN_REASON_TEXT("Reason", "its ASF header extension holds a WM/BeatsPerMinute attribute, which a tempo in "
                         "the extended content description would stand beside")},
    {EReason::kAsfTempoUnreadable, "asf_tempo_unreadable",
     TAVORIN_REASON_TEXT("Reason", "its WM/BeatsPerMinute attribute holds neither text nor a whole number, so the "
                         "tempo it holds is not known")},
    {EReason::kTagTooLarge, "tag_too_large",
     TAVORIN_REASON_TEXT("Reason", "its tag is too near the largest size its format allows to take a tempo more")},
    // Writing its tag: what the system refuses, the file and its folder.
    {EReason::kDiskFull, "disk_full", TAVORIN_REASON_TEXT("Reason", "the disk is full")},
    {EReason::kReadOnlyFileSystem, "read_only_file_system",
     TAVORIN_REASON_TEXT("Reason", "the file system holding it is read-only")},
    {EReason::kFolderNotWritable, "folder_not_writable", TAVORIN_REASON_TEXT("Reason", "its folder is not writable")},
    {EReason::kOpenElsewhere, "open_elsewhere", TAVORIN_REASON_TEXT("Reason", "another program has it open")},
    {EReason::kWindowsError, "windows_error", TAVORIN_REASON_TEXT("Reason", "Windows error %1")},
    {EReason::kReadOnly, "read_only", TAVORIN_REASON_TEXT("Reason", "the file is read-only")},
    {EReason::kImmutable, "immutable", TAVORIN_REASON_TEXT("Reason", "the file is immutable")},
    {EReason::kAppendOnly, "append_only", TAVORIN_REASON_TEXT("Reason", "the file is append-only")},
    {EReason::kFolderImmutable, "folder_immutable", TAVORIN_REASON_TEXT("Reason", "its folder %1 is immutable")},
    {EReason::kFolderAppendOnly, "folder_append_only", TAVORIN_REASON_TEXT("Reason", "its folder %1 is append-only")},
    {EReason::kNamedFolderNotWritable, "named_folder_not_writable",
     TAVORIN_REASON_TEXT("Reason", "its folder %1 is not writable")},
    {EReason::kFolderSticky, "folder_sticky",
     TAVORIN_REASON_TEXT("Reason", "its folder %1 is sticky, and only the file's owner (%2) may replace it")},
    {EReason::kOwnerAndGroupUnkept, "owner_and_group_unkept",
     TAVORIN_REASON_TEXT("Reason", "its owner (%1) and group (%2) could not be kept")},
    {EReason::kOwnerUnkept, "owner_unkept", TAVORIN_REASON_TEXT("Reason", "its owner (%1) could not be kept")},
    {EReason::kGroupUnkept, "group_unkept", TAVORIN_REASON_TEXT("Reason", "its group (%1) could not be kept")},
    {EReason::kAttributesUnreadable, "attributes_unreadable",
     TAVORIN_REASON_TEXT("Reason", "its extended attributes could not be read: %1")},
    {EReason::kAttributeUnreadable, "attribute_unreadable",
     TAVORIN_REASON_TEXT("Reason", "its extended attribute %1 could not be read: %2")},
    {EReason::kAttributeUncopied, "attribute_uncopied",
     TAVORIN_REASON_TEXT("Reason", "its extended attribute %1 could not be carried over: %2")},
    {EReason::kAclUnreadable, "acl_unreadable",
     TAVORIN_REASON_TEXT("Reason", "its access control list could not be read: %1")},
    {EReason::kAclUnkept, "acl_unkept", TAVORIN_REASON_TEXT("Reason", "its access control list could not be kept: %1")},
    {EReason::kCopyOwnerUnset, "copy_owner_unset",
     TAVORIN_REASON_TEXT("Reason", "the copy's owner could not be set: %1")},
    {EReason::kCopyGroupUnset, "copy_group_unset",
     TAVORIN_REASON_TEXT("Reason", "the copy's group could not be set: %1")},
    {EReason::kCopyUnreadable, "copy_unreadable", TAVORIN_REASON_TEXT("Reason", "the copy could not be read: %1")},
    {EReason::kCopyPermissionsUnset, "copy_permissions_unset",
     TAVORIN_REASON_TEXT("Reason", "the copy's permissions could not be set: %1")},
    {EReason::kCopyTimeUnset, "copy_time_unset",
     TAVORIN_REASON_TEXT("Reason", "the copy's modification time could not be set: %1")},
    {EReason::kCopyTimesUnset, "copy_times_unset",
     TAVORIN_REASON_TEXT("Reason", "the copy's times and attributes could not be set: %1")},
    // What changed of a file since it was last seen.
    {EReason::kReplaced, "replaced", TAVORIN_REASON_TEXT("Reason", "it was replaced by another file")},
    {EReason::kSizeChanged, "size_changed", TAVORIN_REASON_TEXT("Reason", "its size changed")},
    {EReason::kTimeChanged, "time_changed", TAVORIN_REASON_TEXT("Reason", "its modification time changed")},
    // The check of a tagged copy against the original.
    {EReason::kAudioUncheckable, "audio_uncheckable",
     TAVORIN_REASON_TEXT("Reason", "its audio could not be decoded to check the copy (%1)")},
    {EReason::kCopyAudioUndecodable, "copy_audio_undecodable",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's audio could not be decoded (%1)")},
    {EReason::kCopyStreamDiffers, "copy_stream_differs",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's audio stream differs from the original's")},
    {EReason::kCopyAudioDiffers, "copy_audio_differs",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's audio differs from the original's")},
    {EReason::kCopyAudioShorter, "copy_audio_shorter",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's audio is not as long as the original's")},
    {EReason::kCopyAudioDecodesOtherwise, "copy_audio_decodes_otherwise",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's audio decodes otherwise than the original's")},
    {EReason::kCopyLacksPart, "copy_lacks_part",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy lacks the original's %1")},
    {EReason::kCopyHasNewPart, "copy_has_new_part",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy holds a part the original did not: its %1")},
    {EReason::kCopyPartMoved, "copy_part_moved",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's %1 stands where the original's %2 was")},
    {EReason::kCopyPartDiffers, "copy_part_differs",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy's %1 differs from the original's")},
    // The steps of a write.
    {EReason::kOpenForWriting, "open_for_writing",
     TAVORIN_REASON_TEXT("Reason", "another program has it open for writing")},
    {EReason::kUnreadable, "unreadable", TAVORIN_REASON_TEXT("Reason", "the file is not readable")},
    {EReason::kChangedSinceAnalysed, "changed_since_analysed",
     TAVORIN_REASON_TEXT("Reason", "the file changed since it was analysed (%1)")},
    {EReason::kFormatNotName, "format_not_name",
     TAVORIN_REASON_TEXT("Reason", "it holds %1 audio, not the %2 its name says")},
    {EReason::kHardLinks, "hard_links",
     TAVORIN_REASON_TEXT("Reason", "it has %1 hard links, which replacing it would part from it")},
    {EReason::kNoCopy, "no_copy", TAVORIN_REASON_TEXT("Reason", "no copy could be made beside it: %1")},
    {EReason::kCopyNotOpened, "copy_not_opened",
     TAVORIN_REASON_TEXT("Reason", "the copy could not be opened to write its tag")},
    {EReason::kTagUnwritten, "tag_unwritten", TAVORIN_REASON_TEXT("Reason", "the tag could not be written: %1")},
    {EReason::kTagNotWritten, "tag_not_written", TAVORIN_REASON_TEXT("Reason", "the tag could not be written")},
    {EReason::kCopyNotReadBack, "copy_not_read_back",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy cannot be read back")},
    {EReason::kCopyReadsOtherwise, "copy_reads_otherwise",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy does not read back as written")},
    {EReason::kCopyNotReopened, "copy_not_reopened",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy could not be opened again: %1")},
    {EReason::kCopyNotWritten, "copy_not_written",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy could not be written: %1")},
    {EReason::kCopyStatusUnread, "copy_status_unread",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy could not be read: %1")},
    {EReason::kOpenedWhileTagging, "opened_while_tagging",
     TAVORIN_REASON_TEXT("Reason", "another program opened it for writing while it was being tagged")},
    {EReason::kMovedWhileTagging, "moved_while_tagging",
     TAVORIN_REASON_TEXT("Reason", "the file was moved or replaced while it was being tagged")},
    {EReason::kChangedWhileTagging, "changed_while_tagging",
     TAVORIN_REASON_TEXT("Reason", "the file changed while it was being tagged (%1)")},
    {EReason::kCopyNotReplacing, "copy_not_replacing",
     TAVORIN_REASON_TEXT("Reason", "the tagged copy could not replace it: %1")},
    // What tavorin-bpm leaves unwritten.
    {EReason::kAlreadyHolds, "already_holds", TAVORIN_REASON_TEXT("Reason", "it already holds BPM %1")},
    {EReason::kHoldsOther, "holds_other", TAVORIN_REASON_TEXT("Reason", "it holds BPM %1 (--overwrite replaces it)")},
    {EReason::kConfidenceBelow, "confidence_below", TAVORIN_REASON_TEXT("Reason", "confidence %1 is below %2")},
    {EReason::kNoTempo, "no_tempo", TAVORIN_REASON_TEXT("Reason", "there is no tempo to write")},
    {EReason::kOwnerChangeAllows, "owner_change_allows",
     TAVORIN_REASON_TEXT("Reason", "%1 (--allow-owner-change allows it)")},
};

// Compares each entry's name with its place: kIsFolder is 1 and must be the second entry. A
// swapped pair, or an entry left out before others, makes some later place differ and gives false.
constexpr bool ReasonsInOrder() {
    for (std::size_t i = 0; i < std::size(kReasons); ++i) {
        if (static_cast<std::size_t>(kReasons[i].reason) != i) return false;
    }
    return true;
}
// Stops the build on a misplaced entry, which would otherwise give a reason the code and the
// English of its neighbour.
static_assert(ReasonsInOrder(), "the reasons are in the order of their names");

// How many values an English takes: its highest placeholder, %1 to %9.
constexpr std::size_t ValuesOf(std::string_view english) {
    // Stays 0 for an English without placeholders, which then takes no values.
    std::size_t highest = 0;
    // Written as i + 1 < size, since size() - 1 would wrap round for an empty text.
    for (std::size_t i = 0; i + 1 < english.size(); ++i) {
        if (english[i] == '%' && english[i + 1] >= '1' && english[i + 1] <= '9') {
            // The highest number counts, not how many placeholders there are, so one used twice
            // still takes one value. Only one digit is read, as in MakeReason: "%12" is %1
            // followed by a 2.
            highest = std::max(highest, static_cast<std::size_t>(english[i + 1] - '0'));
        }
    }
    return highest;
}

// A reason as it is passed about: the finished English, with what it was made from. It holds a
// vector of its own type, which std::vector allows before the type is complete, so reasons nest to
// any depth and each keeps its code for a translation to work on.
struct SReason {
    // Gives an empty reason, for which IsEmpty is true.
    SReason() = default;
    // A text of no code: another's words, or a value.
    SReason(std::string text) : strText(std::move(text)) {}
    // Needed beside the constructor from std::string, since a literal would take two conversions
    // to become a reason where one is expected, and C++ makes only one by itself. The pointer must
    // not be null.
    SReason(const char* text) : strText(text) {}

    // Goes by the text and not by the code, so another's words, which have no code, still count as
    // a reason.
    bool IsEmpty() const { return strText.empty(); }

    // The constructors leave it empty; MakeReason copies it from the table.
    std::string strCode;  // empty: none
    // The values and reasons the English holds, in the order of its %1, %2...
    std::vector<SReason> vecValues;
    // Ready to show as it is: the values' own texts are already put in, so a reader who needs only
    // English can leave the other two members alone.
    std::string strText;  // the English, whole
};

// The reason `reason` holding `values`, as many as its English places.
SReason MakeReason(EReason reason, std::vector<SReason> values);

// The way to make a reason from the table. The name is a template argument so that its English is
// known while compiling and the values can be counted against it. A value may be a string, a
// literal or another reason; a number must be made into text first, which leaves its decimals to
// the caller.
template <EReason R, typename... Values>
SReason Reason(Values&&... values) {
    // kDamaged places %1 to %3, so giving it two values does not compile. MakeReason alone would
    // leave the "%3" standing in the text.
    static_assert(sizeof...(Values) == ValuesOf(kReasons[static_cast<std::size_t>(R)].english),
                  "a reason is given as many values as its English places");
    // The braces turn the values into a vector in the order given, so the first one becomes %1;
    // with no values the vector is empty.
    return MakeReason(R, {SReason(std::forward<Values>(values))...});
}

// The table's entry of `code`; nullptr for a code it does not hold.
const SReasonEntry* FindReason(std::string_view code);

}  // namespace tavorin
