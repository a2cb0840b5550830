// The editing operations of the outline live here.
