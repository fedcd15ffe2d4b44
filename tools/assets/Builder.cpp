/*
 * Both builds only queue jobs on a Pipeline until they call Run, which makes and writes the files.
 */
#include "assets/Builder.h"

#include "assets/Copies.h"
#include "assets/TableSources.h"
#include "assets/Texts.h"
#include "assets/art/ContactSheets.h"
#include "assets/art/Pictures.h"
#include "assets/audio/Audio.h"

namespace Assets {

void BuildAssets(const Folders& folders, const Art& art, Problems& problems)
{
    Pipeline pipeline(folders.output, folders.cache, problems);
    AddPictures(art, pipeline);
    AddDictionaries(ReadTexts(folders.content / "text", problems), pipeline);
    AddTables(TableSources(folders.content / "tables", problems), pipeline);
    AddAudio(folders.content / "audio", pipeline, problems);
    AddCopies(folders.content, pipeline, problems);
    // Comes last because Run takes any output not added by then as abandoned and, if there are no
    // problems, deletes its file.
    pipeline.Run();
}

void BuildContactSheets(const Folders& folders, const Art& art, Problems& problems)
{
    // Needs an output folder of its own, or Run would delete what BuildAssets made there.
    Pipeline pipeline(folders.output, folders.cache, problems);
    for (const Atlas* atlas : art.Atlases())
        AddContactSheets(*atlas, pipeline);
    pipeline.Run();
}

} // namespace Assets
